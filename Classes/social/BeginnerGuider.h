#pragma once

#include "pub/Engine.h"

class SoldierBase;

// A row of "BeginnerGuiderConfig.plist"; all zero where the table has none.
struct BeginnerGuiderStepData {
    int menuID = 0;         // the screen
    int ID = 0;             // the element of that screen
    int maxStepInTask = 0;  // counts only in a task's first step
};

// Walks a new player through the tasks of GuideTask. The task, the step and the pointer are kept in Vars, and the
// screens call here when the player has done what a step asked. BeginnerGuider.cpp keeps the course,
// BeginnerGuiderPointer.cpp places the pointer and BeginnerGuiderAttack.cpp stages the closing attack.
class BeginnerGuider : public Object {
public:
    static BeginnerGuider* getInstance() { return singleton<BeginnerGuider>(); }

    static BeginnerGuiderStepData getBeginnerGuiderStepData(int task, int step);
    // The stage of the current task's battle, or 0.
    static int getPVEIDByCurrentTask();
    // Works out the task and the step from what the town has.
    void getStepData();
    // Lets go of all that belongs to a session that has ended.
    void reset();

    // Each of these moves the pointer and reports the progress to the server.
    void showGuiderView();
    void showNextGuiderView();
    void showNextTaskGuiderView();
    void showTaskStartGuiderView();
    void handleBarrackPanel();
    void saveCurrentStepData();

    void removeGuiderView();
    void setGuiderVisible(bool visible);
    // The pointer together with the node that holds it.
    void setGuiderViewVisible(bool visible);
    void setAllMainUIVisible(bool visible);
    // The speech or board that opens the current task.
    void showNewBuildingLayer();
    void jumpToAchievement();

    void dispatchSoldiersToBeAttack();
    // Ends the guide once the last attacker has left the map.
    void newBeginerWarEndCheck();
    bool isWarBegin() const { return m_inScriptedWar; }
    // While the camera follows the general, the map takes no touches.
    bool isTracing() const { return m_tracing; }

private:
    void placePointer(const BeginnerGuiderStepData& step);
    void setWarBegin();
    void callbackForTraceDongzhuo();
    void stopTracing();

    Weak<SoldierBase> m_dongzhuo;
    Weak<Node> m_hiddenHolder;
    bool m_tracing = false;
    bool m_inScriptedWar = false;
};
