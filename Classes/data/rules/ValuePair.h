#pragma once

// A code with its count, level or unlocked flag.
struct ValuePair {
    int first = 0;
    int second = 0;

    void setValuePair(int newFirst, int newSecond) { *this = {newFirst, newSecond}; }
    bool operator==(const ValuePair&) const = default;
    // Lists of pairs are sorted by code alone.
    bool operator<(const ValuePair& other) const { return first < other.first; }
};
