#pragma once

#include <optional>
#include <string_view>

#include "pub/Engine.h"

class Building;
class StrokeLabel;

// A command button of the bar over a selected building. It keeps the building's unit id and finds it anew each time,
// since the building may leave the map while the button is still on its way out.
class CommonMenu : public Button {
public:
    enum class Face { Plain, Up, Make };
    struct Look {
        Face face;
        std::string_view icon;
        std::string_view captionKey;  // may be empty
    };

    static constexpr int kPointerStyle = 1;

    // The building must exist. The handler is called directly, for every click.
    bool init(int buildingTag, const Look& look, Callback handler);

    int getBuildingTag() const { return m_buildingTag; }
    // Null once it has left the map.
    Building* building() const { return findBuilding(m_buildingTag); }
    // Attaches the guide's pointer (kPointerStyle) or ring.
    void guide(int code, int style);
    bool hasGuidePointer() const;
    bool hasGuideRing() const;

    // Of all that the button shows.
    void setOpacity(int opacity) override;
    // What the bar restores after the button has risen.
    int restingOpacity() const { return m_restingOpacity; }

protected:
    static Building* findBuilding(int tag);
    // True for a click within two seconds of the last accepted one.
    bool isFrequnceClick();
    static void playClickSoud();
    // The usual start of a handler: null for a refused click or a building that is gone; otherwise it clicks.
    Building* acceptClick();
    // On a bar under the face, in red when the player cannot pay it. Replaces the price shown before.
    void showPrice(int resourceType, int amount);
    void addRing(Node* parent, int z, int tag);

    Sprite* m_background = nullptr;
    StrokeLabel* m_label = nullptr;
    int m_buildingTag = 0;
    int m_guideCode = 0;
    int m_restingOpacity = 255;

private:
    void addResBar();

    std::optional<int> m_lastClickMs;
};
