// The per-call service that the follow step runs on the follow record: five resident routines and the height step,
// which moves the scratch y toward the height target.
#include "game/game.h"
#include "game/maths.h"
#include "game/transform.h"

namespace {

constexpr s32 unit = 1 << 16;

constexpr u8 height_snapped = 2;  // in StageBFollowRecord::flags_66
constexpr int highest_limit = -6450, floor_base = -8000, floor_z = 12500, near_enough = 10;

constexpr Ref<StageBFollowRecord> follow{s1};
constexpr Ref<MainActor> main{s2};

/// The height step: moves the scratch y one eighth of the way toward the height target, the limit at 0x1F8000E2 or
/// the floor F where the limit is less, and snaps it onto the target within 10 units. F is -(8000 + (z - 12500) / 2)
/// for a main actor z past 12500, else -8000.
Answer height_step() {
    constexpr Int floor_offset{a2}, onto_limit{a1}, difference{v0}, z{v1};
    constexpr Var<s16> limit{v1};
    constexpr Var<u16> limit_bits{a0};

    SECTION(0x80111F50) {
        BLOCK(0x80111F50, 5);
        floor_offset = 0;
        if ((z = main->z()) > floor_z) {
            BLOCK(0x80111F64, 2);
            floor_offset = u32(z - floor_z) / 2;
        }
        JOIN(0x80111F6C, 11);
        // The limit is read twice, signed for the test and unsigned for the difference.
        limit = height_limit;
        limit_bits = height_limit;
        if (limit < floor_base - s16(floor_offset)) {
            BLOCK(0x80111F98, 5);
            onto_limit = false;
            difference = scratch_position_record->y() - (floor_base - floor_offset);
        } else {
            BLOCK(0x80111FAC, 3);
            onto_limit = true;
            difference = scratch_position_record->y() - limit_bits;
        }
        JOIN(0x80111FB8, 5);
        if (!is_between(s16(difference), -near_enough, near_enough)) {
            BLOCK(0x80111FCC, 8);
            scratch_position_record->fine_y() -= s16(difference) * (unit / 8);
            return done();
        }
        BLOCK(0x80111FEC, 2);
        if (!onto_limit) {
            BLOCK(0x80111FF4, 5);
            scratch_position_record->y() = floor_base - floor_offset;
        } else {
            BLOCK(0x80112008, 4);
            scratch_position_record->y() = height_limit;
        }
        JOIN(0x80112018, 4);
        follow->flags_66() |= height_snapped;
        return done();
    }
}

/// Hands the record to five resident routines and, unless +0x76 or the main actor's +0x17A holds it off, runs the
/// height step.
Answer per_call_service() {
    constexpr Frame frame{32, 16, s1, s2, ra, s0};
    constexpr Ref<Position> target{s0};

    STORES(0x80111ECC, 0x80111ED8, 0x80111EE0, 0x80111EE8, 0x80111F2C, 0x80111FE8, 0x80112004, 0x80112014, 0x80112024,
           0x8011204C);
    ROUTINE(0x80111EC8, 9) {
        frame.open();
        follow = a0;
        main = main_actor;
        CALL(resident_8006D2AC(follow), 0x80111EEC, 4);
        target = follow->target();
        CALL(resident_8006D960(follow, target), 0x80111EFC, 2);
        CALL(resident_8006D654(follow), 0x80111F04, 3);
        CALL(resident_8006DA54(follow, target), 0x80111F10, 7);
        if (height_limit > highest_limit) {
            BLOCK(0x80111F2C, 1);
            height_limit = highest_limit;
        }
        JOIN(0x80111F30, 4);
        IF (!follow->holds_height_step(), AND(0x80111F40, 4, !main->holds_height_step()))
            RUN(0x80111F50, 0x80112018, height_step());
        JOIN(0x80112028, 2);
        CALL(resident_8006D02C(follow), 0x80112030, 14);
        // The two words and the new word at 0x1F800114 are left in v1, a1 and v0, and the scratch position record's
        // address in a0, as the game does.
        a0 = scratch_position_record;
        v1 = follow->word_28();
        a1 = follow->word_34();
        v0 = scratch_position_word_44;
        v1 = v1 + a1;
        v0 = v0 - v1;
        scratch_position_word_44 = v0;
        return frame.ret();
    }
}

}  // namespace

BODY(stage_b, func_80111EC8, per_call_service());
