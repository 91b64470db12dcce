#pragma once

#include "ui/commands/CommonMenu.h"

// The commands of buildings, each made with make<Command>(unit id). Their dialogs outlive the buttons, so what follows
// an answer is static and is handed the unit id.

// Opens the information panel.
class Infomation : public CommonMenu {
public:
    bool init(int buildingTag);

private:
    void showForm();
};

// Opens the upgrade panel.
class Upgrade : public CommonMenu {
public:
    bool init(int buildingTag);

private:
    void showForm();
};

// Ends a construction for yuanbao.
class FinishNow : public CommonMenu {
public:
    bool init(int buildingTag);

private:
    void costChange();
    void doit();
    static void callBack(int buildingTag, int paid);
};

// Stops a construction or a removal, for half the price back.
class Cancel : public CommonMenu {
public:
    bool init(int buildingTag);

private:
    void ask();
    static void callBack(int buildingTag);
};

// Sells a decoration or a trap.
class Sell : public CommonMenu {
public:
    bool init(int buildingTag);

private:
    void ask();
    static void callBack(int buildingTag);
};

// Collects a mine or a farm.
class CollectRes : public CommonMenu {
public:
    bool init(int buildingTag);

private:
    void collect();
};

// Starts clearing an obstacle.
class ObstaclesMoveOff : public CommonMenu {
public:
    bool init(int buildingTag);
};

// Opens the panel of a barracks, a lab or a spell forge: make<Trainning>(icon, caption key, unit id).
class Trainning : public CommonMenu {
public:
    bool init(std::string_view icon, std::string_view captionKey, int buildingTag);

private:
    void showForm();
};

// Selects the line of walls through this one.
class WallBatchSelect : public CommonMenu {
public:
    bool init(int buildingTag);

private:
    void setBatch();
};

// Turns the selected line of walls.
class WallBatchRotate : public CommonMenu {
public:
    bool init(int buildingTag);

private:
    void rotate();
};

// Upgrades every wall of the selected line that has a level to go.
class BatchUpgrade : public CommonMenu {
public:
    bool init(int buildingTag);

private:
    void check();
};

// Reloads the crossbow tower for food.
class XBowAddBullet : public CommonMenu {
public:
    bool init(int buildingTag);

private:
    void setXBowBullet();
    static void updateBulletNum(int buildingTag);

    int m_price = 0;
};

// Switches the crossbow tower between ground only, and air and ground.
class XBowShotDirector : public CommonMenu {
public:
    bool init(int buildingTag);

private:
    void setShotDierctor();
    void showMode();
};
