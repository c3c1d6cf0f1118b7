// One entry of the undo stack: which cards went from which pile to which, and whether the move
// uncovered a face-down card.
#pragma once

#include <vector>

struct Undo {
    // The record keeps its own copy of the list.
    Undo(int index, int collum, int collumdes, std::vector<int> list, bool isflip)
        : Index(index), Collum(collum), CollumDes(collumdes), ListCard(std::move(list)), IsFlip(isflip) {}
    Undo(int index, int collum, int collumdes, int value, bool isflip)
        : Index(index), Collum(collum), CollumDes(collumdes), ListCard{value}, IsFlip(isflip) {}

    int Index;       // source place of the first card; -1 marks turning the waste over
    int Collum;      // source pile: 0-10, 11 the stock, 12 the waste
    int CollumDes;   // destination pile: 0-10, or 11 for draws and turn-overs
    std::vector<int> ListCard;
    bool IsFlip;     // the move uncovered a face-down card on its source column
};
