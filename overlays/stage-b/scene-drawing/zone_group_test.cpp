// Runs resident_8007778C on an actor only while its zone and the current zone belong to a common zone group.
#include <iterator>

#include "game/game.h"
#include "game/maths.h"

namespace {

/// Two zones meet when their zone_group_masks share a bit; a zone may lie in two groups.
struct ZoneRange {
    s32 first, last, group_mask;
};

// In the order in which they are tried. A zone that no range holds ends at the last, and its mask is 0.
constexpr ZoneRange zone_ranges[] = {{1, 7, 1},   {8, 8, 5},   {9, 9, 3},   {10, 12, 2}, {13, 14, 6},
                                     {15, 21, 4}, {22, 25, 8}, {39, 42, 8}, {33, 38, 1}, {26, 32, 1}};

constexpr Int zone{v1};

int range_index() {
    int index = 0;
    while (index + 1 < std::ssize(zone_ranges) && !is_between(zone, zone_ranges[index].first, zone_ranges[index].last))
        ++index;
    return index;
}

s32 zone_group_mask() {
    const ZoneRange range = zone_ranges[range_index()];
    return is_between(zone, range.first, range.last) ? range.group_mask : 0;
}

Answer pass_actor_zone_tests() {
    SECTION(0x80116B68) {
        PASS(0x80116B68, 3, range_index() >= 1);
        PASS(0x80116B74, 2, range_index() == 1);
        PASS(0x80116B7C, 2, range_index() >= 2);
        PASS(0x80116B84, 2, range_index() == 2);
        PASS(0x80116B8C, 3, range_index() >= 3);
        PASS(0x80116B98, 2, range_index() == 3);
        PASS(0x80116BA0, 3, range_index() >= 4);
        PASS(0x80116BAC, 2, range_index() == 4);
        PASS(0x80116BB4, 3, range_index() >= 5);
        PASS(0x80116BC0, 2, range_index() == 5);
        PASS(0x80116BC8, 3, range_index() >= 6);
        PASS(0x80116BD4, 3, range_index() >= 7);
        PASS(0x80116BE0, 2, range_index() == 6 || range_index() == 7);
        PASS(0x80116BE8, 3, range_index() >= 8);
        PASS(0x80116BF4, 2, range_index() == 0 || range_index() == 8);
        PASS(0x80116BFC, 1, range_index() == 9);
        return done();
    }
}

Answer pass_current_zone_tests() {
    SECTION(0x80116C1C) {
        PASS(0x80116C1C, 3, range_index() >= 1);
        PASS(0x80116C28, 2, range_index() == 1);
        PASS(0x80116C30, 2, range_index() >= 2);
        PASS(0x80116C38, 2, range_index() == 2);
        PASS(0x80116C40, 3, range_index() >= 3);
        PASS(0x80116C4C, 4, range_index() >= 4);
        PASS(0x80116C5C, 4, range_index() >= 5);
        PASS(0x80116C6C, 4, range_index() >= 6);
        PASS(0x80116C7C, 4, range_index() >= 7);
        PASS(0x80116C8C, 4, range_index() >= 8);
        PASS(0x80116C9C, 2, range_index() == 0 || range_index() == 8);
        PASS(0x80116CA4, 1, range_index() == 9);
        return done();
    }
}

/// The zone group test: answers as resident_8007778C does, or 0 without asking it.
Answer zone_group_test() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<Actor> self{a0};
    constexpr Int actor_group_mask{a1}, answer{v0};

    ROUTINE(0x80116B48, 8) {
        frame.open();
        zone = self->zone();
        actor_group_mask = zone_group_mask();
        RUN(0x80116B68, 0x80116BFC, pass_actor_zone_tests());
        JOIN(0x80116C00, 7);
        a2 = zone = current_zone;
        RUN(0x80116C1C, 0x80116CA4, pass_current_zone_tests());
        JOIN(0x80116CA8, 3);
        answer = false;
        if (actor_group_mask & zone_group_mask()) {
            BLOCK(0x80116CB4, 2);
            CALL(resident_8007778C(self), 0x80116CBC);
        }
        BLOCK(0x80116CBC, 4);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_b, func_80116B48, zone_group_test());
