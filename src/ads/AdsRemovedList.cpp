/*
 * Changes the handler list by copying it, editing the copy and swapping it in. Readers holding an
 * earlier snapshot keep the old list alive through its shared pointer.
 */
#include "ads/AdsRemovedList.h"

#include <algorithm>

namespace BaseKestrel {

AdsRemovedList::AdsRemovedList() {
    m_handlers.store(std::make_shared<const Handlers>(Handlers{{m_nextId++, [] {}}}));
}

AdsRemovedList::HandlerId AdsRemovedList::Add(Handler handler) {
    // Taken once, outside the loop, so retries keep the same id. The constructor's handler uses 1,
    // so the first Add returns 2.
    const HandlerId id = m_nextId++;
    std::shared_ptr<const Handlers> current = m_handlers.load();
    for (;;) {
        auto next = std::make_shared<Handlers>(*current);
        next->push_back({id, handler});
        // On failure `current` is refreshed to the list another thread just put in.
        if (m_handlers.compare_exchange_weak(current, std::shared_ptr<const Handlers>(std::move(next)))) return id;
    }
}

bool AdsRemovedList::Remove(HandlerId id) {
    std::shared_ptr<const Handlers> current = m_handlers.load();
    for (;;) {
        // Searched again on each retry, since another thread may have removed the id meanwhile.
        const auto found = std::find_if(current->begin(), current->end(), [id](const Entry& e) { return e.id == id; });
        if (found == current->end()) return false;
        auto next = std::make_shared<Handlers>();
        next->reserve(current->size() - 1);
        for (const Entry& e : *current)
            if (e.id != id) next->push_back(e);
        if (m_handlers.compare_exchange_weak(current, std::shared_ptr<const Handlers>(std::move(next)))) return true;
    }
}

}  // namespace BaseKestrel
