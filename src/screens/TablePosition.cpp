/*
 * Copies piles, flips, stock and waste out of the live model; without a table there is no
 * position.
 */
#include "screens/TablePosition.h"

#include "engine/Compute.h"

std::optional<TablePosition> TablePosition::Of(const Compute* model) {
    const TableLink* table = model ? model->GetTableLink() : nullptr;
    if (!table) return std::nullopt;
    return TablePosition{model->Collums, model->CardFlip, table->GetListCardResult(), table->GetListCarDrawed()};
}
