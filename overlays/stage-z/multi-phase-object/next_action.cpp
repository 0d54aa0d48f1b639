// The multi-phase object's next-action chooser: a random draw by its distance class from the main actor, or an
// alternation while a mode field is set; then its level replaces some choices by others.
#include "overlays/stage-z/multi-phase-object/phase_object.h"

namespace stage_z::phase_object {
namespace {

/// By distance class and a draw of 0 to 15: the action plus one.
constexpr Table<u8> choices{0x8013EE98};
constexpr int near = 321, middle = 641, far = 961;
constexpr u8 level_moves_near = 28, level_moves_middle = 27;
enum Row : u8 { row_0, row_1, row_2, row_3, alternation_row = row_2 };

constexpr Int answer{v0};

/// On the alternation a draw of the other parity (odd after even, even after odd, 0 after anything else), else a draw
/// from the row of its distance class.
Answer choose_next_action_body() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<PhaseObject> self{s1};
    constexpr Int row{s0}, p{v1}, d{v0};

    ROUTINE(0x80123108, 9) {
        frame.open();
        self = a0;
        if (self->mode_half() == 0) {
            BLOCK(0x8012312C, 4);
            if (self->mode_byte_5F() == 0) goto by_distance;
        }
        BLOCK(0x8012313C, 4);
        p = self->next_action();
        PASS(0x8012314C, 2, p != 0);
        PASS(0x80123154, 2, p != 0 && p != 2);
        PASS(0x8012315C, 2, p != 0 && p != 2 && p != 4);
        if (p == 0 || p == 2 || p == 4 || p == 6) {
            BLOCK(0x80123164, 2);
            CALL(resident_rand(), 0x8012316C, 3);
            if (answer < 0) BLOCK(0x80123178, 2);
            BLOCK(0x80123180, 6);
            self->next_action() = 2 * (s32(answer) % 4) + 1;
        } else {
            BLOCK(0x80123198, 2);
            PASS(0x801231A0, 2, p != 1);
            PASS(0x801231A8, 2, p != 1 && p != 3);
            PASS(0x801231B0, 2, p != 1 && p != 3 && p != 5);
            if (p == 1 || p == 3 || p == 5 || p == 7) {
                BLOCK(0x801231B8, 2);
                CALL(resident_rand(), 0x801231C0, 3);
                if (answer < 0) BLOCK(0x801231CC, 2);
                BLOCK(0x801231D4, 5);
                self->next_action() = 2 * (s32(answer) % 4);
            } else {
                BLOCK(0x801231E8, 1);
                self->next_action() = 0;
            }
        }
        JOIN(0x801231EC, 2);
        row = alternation_row;
        goto replace;

    by_distance:
        BLOCK(0x801231F4, 28);
        {
            const s16 own_x = self->x();
            const s16 dx = s16(own_x - main_actor->x());
            const s16 own_z = self->z();
            const s16 dz = s16(own_z - main_actor->z());
            const s16 own_y = self->y();
            const s16 dy = s16(own_y - main_actor->y());
            a0 = sum_of_squares(dx, dz, dy);
        }
        CALL(resident_isqrt(a0), 0x80123264, 4);
        // The class of the distance, which a higher level moves.
        if (d < near) {
            BLOCK(0x80123274, 2);
            row = row_3;
            JOIN(0x8012327C, 2);
            if (self->level() >= level_moves_near) {
                BLOCK(0x80123284, 2);
                row = row_0;
            }
        } else {
            BLOCK(0x8012328C, 5);
            if (d < middle) {
                BLOCK(0x801232A0, 2);
                row = row_1;
                if (self->level() < level_moves_middle) goto draw;
            }
            BLOCK(0x801232A8, 5);
            row = row_2;
            if (d >= far) {
                BLOCK(0x801232BC, 1);
                row = row_3;
            }
        }
    draw:
        JOIN(0x801232C0, 2);
        CALL(resident_rand(), 0x801232C8, 10);
        self->next_action() = choices[16 * row + (answer & 15)] - 1;

    replace:
        JOIN(0x801232F0, 4);
        CALL(replace_by_level(self, row, self->next_action()), 0x80123300, 6);
        return frame.ret(self->next_action());
    }
}

/// Whether a choice of 8 or 9 is replaced, by the level and the draw r: never below level 6, always from 21 on.
bool replaces_8_or_9(u8 level, u32 r) {
    if (level >= 21) return true;
    if (level >= 18) return (r & 15) != 0;
    if (level >= 15) return (r & 0xE) != 0;
    if (level >= 12) return (r & 0xC) != 0;
    if (level >= 9) return (r & 8) != 0;
    if (level >= 6) return (r & 15) == 0;
    return false;
}

/// Whether a choice of 6 or 7 is replaced, by the level and the draw r: never below level 21, always from 26 on.
bool replaces_6_or_7(u8 level, u32 r) {
    switch (level) {
        case 21:
            return (r & 15) == 0;
        case 22:
            return (r & 8) != 0;
        case 23:
            return (r & 0xC) != 0;
        case 24:
            return (r & 0xE) != 0;
        case 25:
            return (r & 15) != 0;
        default:
            return level >= 26;
    }
}

constexpr Ref<PhaseObject> self{s0};
constexpr Int row{s1}, level{v1}, r{a0};

/// The ladder of a choice of 8 or 9, which run from the draw on. Verdict: replaced.
Answer ladder_of_8_and_9() {
    constexpr Address replace = 0x94;

    SECTION(0x18) {
        level = self->level(), r = answer;
        if (level >= 21) goto replaced;
        BLOCK(0x18, 3);
        if (level >= 18) goto level_18;
        BLOCK(0x24, 2);
        if (level >= 15) goto level_15;
        BLOCK(0x2C, 2);
        if (level >= 12) goto level_12;
        BLOCK(0x34, 2);
        if (level >= 9) goto level_9;
        BLOCK(0x3C, 2);
        if (level >= 6) {
            BLOCK(0x4C, 2);
            if (replaces_8_or_9(level, r)) goto replaced;
            BLOCK(0x54, 2);
            return done(false);
        }
        BLOCK(0x44, 2);
        return done(false);
    level_9:
        BLOCK(0x5C, 1);
        JOIN(0x60, 2);
        if (replaces_8_or_9(level, r)) goto replaced;
        return done(false);
    level_12:
        BLOCK(0x68, 2);
        if (replaces_8_or_9(level, r)) goto replaced;
        BLOCK(0x70, 2);
        return done(false);
    level_15:
        BLOCK(0x78, 2);
        if (replaces_8_or_9(level, r)) goto replaced;
        BLOCK(0x80, 1);
        return done(false);
    level_18:
        BLOCK(0x84, 2);
        if (replaces_8_or_9(level, r)) goto replaced;
        BLOCK(0x8C, 2);
        return done(false);
    replaced:
        BLOCK(replace, 2);
        return done(true);
    }
}

/// The ladder of a choice of 6 or 7. Verdict: replaced.
Answer ladder_of_6_and_7(u32 last_count) {
    constexpr Address replace = 0x94;

    SECTION(0x14) {
        level = self->level(), r = answer;
        if (level == 21) goto level_21;
        BLOCK(0x14, 2);
        if (level == 22) goto level_22;
        BLOCK(0x1C, 2);
        if (level == 23) goto level_23;
        BLOCK(0x24, 3);
        if (level == 24) goto level_24;
        BLOCK(0x30, 2);
        if (level == 25) goto level_25;
        BLOCK(0x38, 2);
        if (level >= 26) goto replaced;
        BLOCK(0x40, 2);
        return done(false);
    level_21:
        BLOCK(0x48, 2);
        if (replaces_6_or_7(level, r)) goto replaced;
        BLOCK(0x50, 1);
        return done(false);
    level_22:
        BLOCK(0x54, 2);
        if (replaces_6_or_7(level, r)) goto replaced;
        BLOCK(0x5C, 2);
        return done(false);
    level_23:
        BLOCK(0x64, 2);
        if (replaces_6_or_7(level, r)) goto replaced;
        BLOCK(0x6C, 2);
        return done(false);
    level_24:
        BLOCK(0x74, 2);
        if (replaces_6_or_7(level, r)) goto replaced;
        BLOCK(0x7C, 3);
        return done(false);
    level_25:
        BLOCK(0x88, 1);
        JOIN(0x8C, 2);
        if (replaces_6_or_7(level, r)) goto replaced;
        return done(false);
    replaced:
        BLOCK(replace, last_count);
        return done(true);
    }
}

/// Lets the level replace a choice of 6 to 9 by another, with a chance that grows with the level.
Answer replace_by_level_body() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Int c{a2};
    constexpr Address end = 0x801230F4;

    ROUTINE(0x80122E10, 8) {
        frame.open();
        self = a0, row = a1;
        PASS(0x80122E30, 3, c != 7);
        PASS(0x80122E3C, 2, c != 7 && c < 8);
        PASS(0x80122E44, 2, c != 7 && c < 8 && c != 6);
        PASS(0x80122E4C, 3, c >= 8);
        PASS(0x80122E58, 2, c >= 8 && c != 8);
        PASS(0x80122E60, 2, c > 9);
        SELECT(c)
        WHEN(8) {
            BLOCK(0x80122E68, 2);
            CALL(resident_rand(), 0x80122E70, 6);
            RUN(0x80122E88, 0x80122F04, ladder_of_8_and_9());
            if (passed()) self->next_action() = u32(row) < row_2 ? 1 : 0;
        }
        WHEN(9) {
            BLOCK(0x80122F0C, 2);
            CALL(resident_rand(), 0x80122F14, 6);
            RUN(0x80122F2C, 0x80122FA8, ladder_of_8_and_9());
            if (passed()) self->next_action() = u32(row) < row_2 ? 5 : 4;
        }
        WHEN(6) {
            BLOCK(0x80122FB0, 2);
            CALL(resident_rand(), 0x80122FB8, 5);
            RUN(0x80122FCC, 0x8012304C, ladder_of_6_and_7(2));
            if (passed()) self->next_action() = 4;
        }
        WHEN(7) {
            BLOCK(0x80123054, 2);
            CALL(resident_rand(), 0x8012305C, 5);
            RUN(0x80123070, 0x801230F0, ladder_of_6_and_7(1));
            if (passed()) self->next_action() = 5;
        }
        BLOCK(end, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_z::phase_object

BODY(stage_z, func_80122E10, stage_z::phase_object::replace_by_level_body());
BODY(stage_z, func_80123108, stage_z::phase_object::choose_next_action_body());
