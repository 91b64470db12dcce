#pragma once

#include <string>

#include "pub/Engine.h"

// What the rows of all war reports share: a board in the colours of a victory or a defeat, the enemy's name, his
// troops and the time. Anchored at its centre.
class ReportRow : public Node {
public:
    static constexpr Size kSize{904, 154};

protected:
    // The fields of an entry in a troops text; the entries end with ";".
    enum class Listing {
        Army,    // code,count,level and, for a hero, stars
        LineUp,  // code,level,stars
    };

    // Answers the name's label.
    Node* addBoard(bool held, const std::string& enemy);
    void addTroops(const std::string& text, Listing listing);
    void addTime(int moment, Vec2 position);
    Color numberColor() const;
    Color hintColor() const;

private:
    bool m_held = false;
};
