#pragma once

#include "ui/commands/CommonMenu.h"

// The commands of the hero buildings and the beacon tower, each made with make<Command>(unit id).

// What they share: none answers while a dialog is open.
class HeroCommand : public CommonMenu {
protected:
    bool init(int buildingTag, std::string_view icon, std::string_view captionKey);
    virtual void showForm(Building& building) = 0;
};

// Opens the hero window on a camp.
class SetupHero : public HeroCommand {
public:
    bool init(int buildingTag) { return HeroCommand::init(buildingTag, "hero_setup.png", "btn.setup.hero"); }

private:
    void showForm(Building& camp) override;
};

// Opens the hero window on the tab that the guide asks for.
class HeroSetting : public HeroCommand {
public:
    bool init(int buildingTag) { return HeroCommand::init(buildingTag, "hero_setup.png", "btn.open.heromanager"); }

private:
    void showForm(Building& hall) override;
};

// Opens the souls list by itself.
class HeroFrag : public HeroCommand {
public:
    bool init(int buildingTag) { return HeroCommand::init(buildingTag, "wuhun_btn_sp.png", "btn.frag.hero"); }

private:
    void showForm(Building& hall) override;
};

// Cures a camp's hero for yuanbao.
class TreatHero : public HeroCommand {
public:
    bool init(int buildingTag);

private:
    void showForm(Building& camp) override;
    void costChange();
    static void callBack(int campTag, int paid);
};

// Opens the territory window.
class TerrManage : public HeroCommand {
public:
    bool init(int buildingTag) { return HeroCommand::init(buildingTag, "city_manager_opt.png", "btn.terr.manage"); }

private:
    void showForm(Building& tower) override;
};

// Moves what the beacon tower holds into the storages.
class ResHavest : public HeroCommand {
public:
    bool init(int buildingTag) { return HeroCommand::init(buildingTag, "com_silver_opt.png", "btn.res.havest"); }

private:
    void showForm(Building& tower) override;
    bool store(int& waiting, int resourceType);
};
