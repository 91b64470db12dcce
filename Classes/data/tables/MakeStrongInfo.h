#pragma once

#include <array>

#include "data/tables/InfoBase.h"

struct _MakeStrong {
    int level = 0;  // the tab
    std::string title;
    std::string content;
    int jumpType = 0;
    int jumpTarget = 0;
};

// The tips of the advice screen.
class MakeStrongInfo : public InfoBase {
public:
    using InfoBase::InfoBase;
    void init();

    // Tabs run from 1 to 4; any other number means the first.
    const std::vector<_MakeStrong>& getListByType(int tab) const;

private:
    std::array<std::vector<_MakeStrong>, 4> m_tabs;
};
