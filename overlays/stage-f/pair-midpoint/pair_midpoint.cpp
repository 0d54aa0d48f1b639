// The pair-midpoint actor: an actor that another actor spawns and paces. It starts at a fixed point, plays an intro of
// two table-entry selections that its parent steps through, then flips between two entries; once the parent switches it
// to its placed mode it places itself between two records that the parent links, moved 60 units in the direction of
// the parent's heading, and spawns a companion.
#include "game/compare_tree.h"
#include "game/stage-f/support.h"
#include "game/table_set_up_actor.h"
#include "overlays/stage-f/pair-midpoint/spawner.h"

namespace stage_f_pair_midpoint {
namespace {

/// Values of PairMidpoint::sub_state_byte, its sub-state; the parent writes `placed`.
enum SubState : u8 { intro, flipping, placed };
/// Values of PairMidpoint::intro_step (byte +6) in the intro. The even steps wait for the parent to step on.
enum IntroStep : u8 { select_entry_8_step = 1, select_entry_9_step = 3, start_flipping = 5 };

struct PairMidpoint : table_set_up_actor::TableSetUpActor {
    FIELD(u8, sub_state_byte, 0x05)     // its sub-state of state 1
    FIELD(u8, intro_step, 0x06)         // in the intro
    FIELD(u8, companion_spawned, 0x06)  // the same byte, in the placed mode
    FIELD(u16, flip_countdown, 0x40)
    FIELD(s16, flip_phase, 0x42)  // 0 selects entry 8 next
};

/// Records A and B, whose words are read whole as whole-unit coordinates.
struct PairRecord : Record {
    FIELD(s32, x, 0x2C)
    FIELD(s32, y, 0x30)
    FIELD(s32, z, 0x34)
};

/// The parent's link words of the two records between which the actor stands.
struct PairParent : Actor {
    FIELD(Ptr<PairRecord>, record_b, 0xD0)
    FIELD(Ptr<PairRecord>, record_a, 0xDC)
};

/// Values of Actor::main_state; the parent writes `ending`.
struct State {
    enum : u8 { set_up, running, ending, ended };
};

constexpr s32 entry_8 = 8, entry_9 = 9;
constexpr u16 flip_period = 15;
constexpr s16 start_x = 5513, start_y = -3273, start_z = 10075;
constexpr s32 y_taken_off = 120, along_heading = 60;

constexpr Routine flip_entries{0x8011926C}, place_between_records{0x801192F0}, spawn_companion{0x801193DC};

Answer behave() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<PairMidpoint> self{s0};
    constexpr Int state{v1}, sub_state{v1}, step{v1}, entry{a2};

    ROUTINE(0x80119070, 8) {
        frame.open();
        self = a0;
        state = self->main_state();
        RUN(0x80119090, 0x801190B8, section::pass_short_tree_of_four(state));
        SELECT(state)
        WHEN(State::set_up, State::running) {
            if (state == State::set_up) {
                BLOCK(0x801190C0, 13);
                self->byte_0D() = 0;
                self->byte_0B() = table_set_up_actor::set_up_16;
                self->half_5A() = 0;
                self->byte_08() = 0;
                self->resource() = resource_800ECF80;
                CALL(resident_80077B38(self, stage_f::stage_f_overlay_table, entry_9), 0x801190F4, 15);
                self->x() = start_x;
                self->y() = start_y;
                self->half_5C() = 0;
                self->byte_47() = 0;
                self->half_54() = 0;
                self->heading() = 0;
                self->half_58() = 0;
                self->z() = start_z;
                ++self->main_state();
            }
            JOIN(0x80119130, 3);
            self->byte_01() = 1;
            CALL(resident_80077B5C(self), 0x8011913C, 4);
            sub_state = self->sub_state_byte();
            RUN(0x8011914C, 0x80119170, section::pass_tree_of_three(sub_state));
            SELECT(sub_state)
            WHEN(intro) {
                BLOCK(0x80119178, 4);
                step = self->intro_step();
                if (step == select_entry_9_step) goto select_9;
                BLOCK(0x80119188, 2);
                if (s32(step) >= 4) goto later;
                BLOCK(0x80119190, 3);
                if (step == select_entry_8_step) goto select_8;
                BLOCK(0x8011919C, 2);
                goto finish;
            later:
                BLOCK(0x801191A4, 3);
                if (step == start_flipping) goto flips;
                BLOCK(0x801191B0, 2);
                goto finish;
            select_9:
                BLOCK(0x801191B8, 2);
                entry = entry_9;
                goto select;
            select_8:
                BLOCK(0x801191C0, 1);
                entry = entry_8;
            select:
                JOIN(0x801191C4, 5);
                CALL(resident_80077B38(self, stage_f::stage_f_overlay_table, entry), 0x801191D8, 4);
                ++self->intro_step();
                goto finish;
            flips:
                BLOCK(0x801191E8, 8);
                self->flip_countdown() = flip_period;
                self->flip_phase() = 0;
                self->intro_step() = 0;
                ++self->sub_state_byte();
                goto finish;
            }
            WHEN(flipping) goto flips_on;
            WHEN(placed) {
                BLOCK(0x80119208, 2);
                CALL(place_between_records(self), 0x80119210, 4);
                if (self->companion_spawned() == 0) {
                    BLOCK(0x80119220, 2);
                    // A companion that could not be made is not asked for again.
                    CALL(spawn_companion(self), 0x80119228, 4);
                    ++self->companion_spawned();
                }
            flips_on:
                JOIN(0x80119238, 2);
                CALL(flip_entries(self), 0x80119240, 2);
            }
            goto finish;
        }
        WHEN(State::ending) {
            BLOCK(0x80119248, 3);
            self->main_state() = State::ended;
        }
        WHEN(State::ended) {
            BLOCK(0x80119254, 2);
            CALL(resident_8007A624(self), 0x8011925C);
        }
    finish:
        BLOCK(0x8011925C, 4);
        return frame.ret();
    }
}

/// Every 15th call selects the other entry: entry 8, then entry 9, and so on.
Answer flip_entries_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<PairMidpoint> self{s0};
    constexpr Int phase{v0};

    ROUTINE(0x8011926C, 11) {
        frame.open();
        self = a0;
        // A countdown that stands at 0 wraps round and waits a whole turn of 16 bits.
        if (--self->flip_countdown() != 0) goto finish;
        BLOCK(0x80119298, 4);
        phase = self->flip_phase();
        self->flip_countdown() = flip_period;
        if (phase == 0) goto select_8;
        BLOCK(0x801192A8, 5);
        a0 = self;
        a1 = stage_f::stage_f_overlay_table;
        a2 = entry_9;
        goto select;
    select_8:
        BLOCK(0x801192BC, 3);
        a1 = stage_f::stage_f_overlay_table;
        a2 = entry_8;
    select:
        JOIN(0x801192C8, 2);
        CALL(resident_80077B38(), 0x801192D0, 4);
        self->flip_phase() = u16(self->flip_phase()) ^ 1;
    finish:
        BLOCK(0x801192E0, 4);
        return frame.ret();
    }
}

/// The half of a sum of two words, truncated toward zero.
s32 half_of(s32 sum) { return (sum + s32(u32(sum) >> 31)) >> 1; }

/// Stands midway between the parent's records A and B, with 120 taken off y, then moved 60 units in the direction of
/// the parent's heading.
Answer place_between_records_body() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<PairMidpoint> self{s0};
    constexpr Int heading{s1};

    ROUTINE(0x801192F0, 37) {
        frame.open();
        self = a0;
        {
            const Ptr<PairParent> parent = self->parent().as<PairParent>();
            const Ptr<PairRecord> a = parent->record_a(), b = parent->record_b();
            heading = s16(parent->heading());
            self->x() = half_of(a->x() + b->x());
            self->y() = half_of(a->y() + b->y()) - y_taken_off;
            self->z() = half_of(a->z() + b->z());
        }
        CALL(resident_cos(heading), 0x80119384, 9);
        self->x() = u16(self->x()) - (mul(-along_heading, v0) >> 12);
        CALL(resident_sin(heading), 0x801193A8, 13);
        self->z() = u16(self->z()) - (mul(-along_heading, -s32(v0)) >> 12);
        return frame.ret();
    }
}

}  // namespace

constexpr SpawnKind pair_midpoint_kind{0, 39, 0x80119070};

Answer spawn_pair_midpoint() { return spawn(pair_midpoint_kind); }

}  // namespace stage_f_pair_midpoint

BODY(stage_f, func_80119070, stage_f_pair_midpoint::behave());
BODY(stage_f, func_8011926C, stage_f_pair_midpoint::flip_entries_body());
BODY(stage_f, func_801192F0, stage_f_pair_midpoint::place_between_records_body());
BODY(stage_f, func_80119418, stage_f_pair_midpoint::spawn_pair_midpoint());
