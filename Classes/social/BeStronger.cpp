/*
 * Turns the records of one advice type into cards for the tab shown, with wording looked up in the
 * language file.
 */
#include "social/BeStronger.h"

#include "data/tables/Infos.h"
#include "social/tasks/BeStrongerItem.h"
#include "ui/Ui.h"

bool BeStronger::init(int tab) {
    constexpr int kLastOpeningTab = 2;
    build({tr("beStronger.war"), tr("beStronger.fight"), tr("beStronger.defend"), tr("beStronger.resouce")},
          tab <= kLastOpeningTab ? tab : -1);
    return true;
}

std::vector<Node*> BeStronger::cardsOf(int tab) {
    std::vector<Node*> rows;
    for (_MakeStrong advice : infos().makeStrongInfo->getListByType(tab + 1)) {
        // Keys count tabs and cards from 1: the first card of tab 0 asks for advice.1.1.title and
        // advice.1.1.
        const std::string key = fmt::format("advice.{}.{}", tab + 1, rows.size() + 1);
        advice.title = Conf::language().getProp(key + ".title", advice.title);
        advice.content = Conf::language().getProp(key, advice.content);
        rows.push_back(BeStrongerItem::create(advice, this));
    }
    return rows;
}
