// The main actor (the mover) against an entry's upright cylinder on the entry's anchor point, the main actor's height
// span narrowed at both ends by a margin that its state sets. It is pushed out sideways, set on top or held below,
// along the axis of the smaller overlap.
#include "game/game.h"
#include "overlays/stage-e/main-actor-contacts/contacts.h"

namespace stage_e_contacts {
namespace {

constexpr u8 no_margin_state = 0x0F;                     // MainActor::state: no margin
constexpr int small_margin = 0x24, large_margin = 0x48;  // the first while the main actor's +0x17E is negative

constexpr Local<s16> dx{0x10};
constexpr Int answer{v0};

// Rejects on horizontal distance first, then on height, and only then compares the two overlaps,
// so a miss in either test leaves the main actor as it was.
Answer margined_cylinder_contact() {
    constexpr Frame frame{0x40, 0x18, s1, s6, s5, ra, fp, s7, s4, s3, s2, s0};
    constexpr Ref<MainActor> mover{s1};  // the main actor
    constexpr Ref<Actor> entry{s6};
    constexpr Ref<AnchorRecord> anchor{s5};  // the entry's anchor record
    // Two pairs share a register: writing angle destroys dz, and abs_dy is dy itself until it is
    // negated. Both dx and dz must therefore be used up before the angle is stored.
    constexpr Int distance{fp}, margin_m{s3}, dz{s2}, angle{s2}, dy{s7}, abs_dy{s7}, vertical_reach{s4}, offset{s0};

    ROUTINE(0x8010DBEC, 34) {
        frame.open();
        mover = a0, entry = a1, anchor = a2;
        dx = u16(mover->x()) - u16(anchor->x());
        dz = u16(mover->z()) - u16(anchor->z());
        CALL(measure_distance(dx, dz), 0x8010DC74, 8);
        distance = answer;
        if (!within_reach(mover, entry, distance)) goto finish;
        BLOCK(0x8010DC94, 4);
        margin_m = 0;
        if (mover->state() == no_margin_state) goto margin_chosen;
        BLOCK(0x8010DCA4, 4);
        margin_m = small_margin;
        if (mover->half_17E() < 0) goto margin_chosen;
        BLOCK(0x8010DCB4, 1);
        margin_m = large_margin;
    margin_chosen:
        JOIN(0x8010DCB8, 19);
        // The margin comes off once at each end, hence once in the reach and twice in the span.
        // The u16 turns a negative sum into a large number, so one comparison rejects both sides.
        // With extents 100 and 200 against 50 and 120 and margin 36, reach is 114 and span 248: dy
        // -120 gives 65530, a miss, while dy 134 gives 248 and still touches.
        dy = u16(mover->y()) - u16(anchor->y());
        vertical_reach = u16(mover->first_vertical_extent()) - margin_m + u16(entry->first_vertical_extent());
        if (mover->second_vertical_extent() - 2 * margin_m + entry->second_vertical_extent()
            < s32(u16(dy + vertical_reach)))
            goto finish;
        BLOCK(0x8010DD04, 3);
        if (s16(dy) < 0) {
            BLOCK(0x8010DD10, 4);
            abs_dy = -dy;
            offset = -vertical_reach;
        } else {
            // Here abs_dy already holds dy. With the same numbers the reach becomes 70 + 100 - 36
            // = 134, the largest dy that still touches.
            BLOCK(0x8010DD20, 5);
            vertical_reach = offset = u16(entry->second_vertical_extent()) - u16(entry->first_vertical_extent())
                                      + u16(mover->second_vertical_extent()) - u16(mover->first_vertical_extent())
                                      - margin_m;
        }
        JOIN(0x8010DD34, 7);
        CALL(measure_direction(dx, dz), 0x8010DD50, 15);
        angle = answer;
        // Compares the horizontal overlap with the vertical one; a tie takes the vertical branch.
        if (entry->horizontal_radius() + mover->horizontal_radius() - s16(distance)
            < s16(vertical_reach) - s16(abs_dy)) {
            BLOCK(0x8010DD8C, 5);
            // The flag suppresses only the move; the turn code is still stored.
            if (!has_flag_0x04(mover)) {
                BLOCK(0x8010DDA0, 4);
                CALL(resident_cos(s16(angle)), 0x8010DDB0, 9);
                // The cosine's share is worked out before the next call replaces v0 with the sine.
                push_x = along_reach(mover, entry, v0);
                CALL(resident_sin(s16(angle)), 0x8010DDD4, 15);
                place_beside(mover, anchor, push_x, along_reach(mover, entry, v0));
            }
            JOIN(0x8010DE10, 4);
            CALL(resident_turn_direction(s16(angle), mover->heading_140(), 1), 0x8010DE20, 3);
            store_turn_direction(mover->turn_code(), answer);
            goto finish;
        }
        BLOCK(0x8010DE2C, 3);
        // The sign of offset carries the side: it is negative when dy was negative and the reach
        // positive.
        if (s16(offset) > 0) goto below;
        BLOCK(0x8010DE38, 5);
        if (byte_145_bit_0(mover)) goto finish;
        BLOCK(0x8010DE4C, 2);
        CALL(resident_80022C78(mover, s16(offset)), 0x8010DE54, 4);
        if (mover->byte_78() == 0) {
            BLOCK(0x8010DE64, 5);
            CALL(resident_turn_direction(s16(angle), mover->heading_140(), 0), 0x8010DE78, 2);
            v1 = 3;
            if (!answer) {
                BLOCK(0x8010DE80, 1);
                v1 = 2;
            }
            JOIN(0x8010DE84, 5);
            mover->code_16A() = v1;
            CALL(resident_80054E24(mover, 0, 0), 0x8010DE98, 1);
        }
        JOIN(0x8010DE9C, 7);
        // Taking the margin off again cancels the one inside offset, so the full extents separate
        // the two: -114 - 36 = -150, which is -(100 + 50).
        place_at_height(mover, anchor->y_word() + s16(offset) - margin_m);
        goto finish;

    below:
        BLOCK(0x8010DEB8, 10);
        set_byte_1F800253_to_4();
        place_at_height(mover, anchor->y_word() + s16(offset));
        if (mover->byte_145() != 1) goto finish;
        BLOCK(0x8010DEE0, 4);
        // Only a negative +0x4A is cleared, and only while byte_145 is exactly 1; zero or a
        // positive value stays.
        if (mover->half_4A() >= 0) goto finish;
        BLOCK(0x8010DEF0, 1);
        mover->half_4A() = 0;
    finish:
        JOIN(0x8010DEF4, 12);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e_contacts

BODY(stage_e, func_8010DBEC, stage_e_contacts::margined_cylinder_contact());
