// What the table asks of the play screen beyond the model's PlayLink: the celebration's New Game
// button and the new game it ends in. The play screen implements it.
#pragma once

class TableScreenLink {
public:
    virtual ~TableScreenLink() = default;

    // The New Game button pressable or not (pressable from the first frame of the celebration).
    virtual void ActiveNewGameButton(bool isActive) = 0;
    // Starts a new game exactly as the New Game button does.
    virtual void NewGame() = 0;
};
