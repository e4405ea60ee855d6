#pragma once

#include "data/Enums.h"
#include "data/Prelude.h"

namespace game {

class Human;
struct DialogOption;

// One answer of the player, while the person's reply to it is being worked out.
struct Exchange {
    Human& person;
    const DialogOption& option;
    bool otherSex;
    // The effective sympathy and friendship, before the reply has had its effect.
    int sympathy;
    int friendship;
    // What follows the chosen line: a name, a list of interests, an order.
    std::string ending = {};
};

// How a person takes one kind of answer under one condition.
struct Reply {
    // Which relationships the answer may bring about.
    enum class Check { none, friendship, full };

    struct Line {
        Line(const char* english, bool (*when)(const Exchange&) = nullptr) : text(english), condition(when) {}

        const char* text;
        // Null for a line that anybody may say.
        bool (*condition)(const Exchange&);
    };

    typeDialog kind;
    bool (*condition)(const Exchange&);
    Check check;
    // May be null.
    void (*effect)(Exchange&);
    std::vector<Line> lines;

    // The first row of the table that is of the answer's kind and whose condition holds; failing that, a silent one.
    static const Reply& to(const Exchange& exchange);
};

} // namespace game
