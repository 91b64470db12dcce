#pragma once

#include <array>

#include "data/rules/Activities.h"
#include "pub/Engine.h"

// Lunch and dinner: free stamina, once in each meal's hours.
class HaveMealLayer : public Node {
public:
    static HaveMealLayer* create() { return make<HaveMealLayer>(); }
    bool init();

    // None outside the hours, and once the meal is eaten.
    static Activities::Meal waitingMeal();

private:
    struct Table {
        Activities::Meal meal;
        const char* name;
        Sprite* dish = nullptr;
        Node* hours = nullptr;
    };

    void addTable(Table& table, float x);
    void initState();
    void scheduleCallback();
    void haveMealCallback();

    std::array<Table, 2> m_tables{{{Activities::Meal::Lunch, "lunch"}, {Activities::Meal::Dinner, "dinner"}}};
    Button* m_eatButton = nullptr;
    int m_shownHour = 0;
};
