/*
 * Packs an ordinary action's three values in reading order, then rewinds.
 */
#include "net/DataPacket.h"

DataPacket::DataPacket(Type type, uint64_t buildingId, int value, int extra) : m_type(type) {
    write_ulong(buildingId);
    write_int(value);
    write_int(extra);
    rewind();
}
