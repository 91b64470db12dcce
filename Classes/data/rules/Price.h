#pragma once

// An amount of a ResourceType.
struct Price {
    int resource = 0;
    int amount = 0;
};
