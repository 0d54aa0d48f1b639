// The timed ten-case sequence: countdowns, the second part record lowered step by step, bursts of spawned actors,
// hand-shakes through a progress byte, and a grey level that rises and falls.
#include "game/compare_tree.h"
#include "game/packets.h"
#include "overlays/stage-a/multi-actor/multi_actor.h"

namespace multi_actor {
namespace {

// Runs a sequence of cases for one actor, one step per call, with the case index and the countdown
// kept in the record between calls. The actor first moves along z, then has a part lowered, then
// spawns pieces in growing bursts, and at last waits for a progress byte before it shows a rising
// and falling grey level. That byte works in two directions: this code writes bursts_done and
// grey_done, and waits for grey_rise and grey_fall. Many cases end by notifying and stepping a
// palette, while the opening countdown and the grey level skip both.
struct Palette : Record {
    static constexpr int colours = 16;
    static constexpr u32 size = 2 * colours;
};

constexpr Table<u32> cases{0x80109F4C};
constexpr Array<Palette> palettes{0x801459E4};
constexpr Table<u8> palette_numbers{0x80145A64};
constexpr Routine spawn_piece{0x8013DD48};  // the timed sequence: "the burst call", spawning "bursts of actors"

constexpr int case_count = 10, palette_case_limit = 7, case_after_grey = 3;
constexpr int countdown_12 = 12, countdown_60 = 60, burst_interval = 8, countdown_90 = 90;
constexpr int index_bound = 20, z_step = 20;  // the spawns' indexes stay below index_bound

constexpr Ref<MultiActor> self{s1};
constexpr Int result{v0};

// Counts down on each call and is true only on the step that reaches -1, so a countdown of n takes
// n + 1 calls: 8 expires on the ninth.
bool time_is_up() { return --self->countdown() == -1; }
Call spawn_one(s32 index) { return spawn_piece(self->position(), index); }

Answer spawn_remaining() {
    constexpr int index_7 = 7;
    constexpr Int index{s0};

    SECTION(0x80127E7C) {
        BLOCK(0x80127E7C, 5);
        ++self->case_index_05();
        index = index_7;
        // Spawns indexes 7 to 19, thirteen pieces in one call. With 0, then 1 and 2, then 3 to 6
        // from the earlier bursts, that makes twenty.
        do {
            JOIN(0x80127E90, 2);
            CALL(spawn_one(index), 0x80127E98, 4);
        } while (++index < index_bound);
        BLOCK(0x80127EA8, 3);
        self->countdown() = countdown_90;
        return done();
    }
}

/// The countdown holds the grey level.
Answer run_grey_level() {
    enum Phase { rising, waiting, falling };
    constexpr int step = 8, top_level = 255, a1_value = 1,
                  a2_value = 4;  // what resident_8007E9C8 is handed beside the grey level
    constexpr Int phase{v1}, is_over{v0}, stage{v1};

    SECTION(0x80127F28) {
        phase = self->sub_state();
        a1 = a1_value;  // every phase readies it, also the one that ends the grey level
        RUN(0x80127F28, 0x80127F48, section::pass_short_tree_of_three(phase));
        SELECT(phase)
        WHEN(rising) {
            // From 0, thirty-one steps reach 248 and the next gives 256, which is over the top;
            // the level is then set to 255 and the phase moves on.
            IF (AT(0x80127F50, 9, (self->countdown() += step) > top_level)) {
                BLOCK(0x80127F74, 5);
                {
                    const u8 next = self->sub_state() + 1;
                    self->countdown() = top_level;
                    self->sub_state() = next;
                }
                BLOCK(0x80127FCC, 1);
            }
        }
        WHEN(waiting) {
            IF (AT(0x80127F88, 5, progress_800BFA50 == HandShake50::grey_fall)) {
                BLOCK(0x80127F9C, 3);
                // Only the phase changes here; the level is still handed over in this call and
                // begins to fall in the next.
                self->sub_state() = falling;
            }
        }
        WHEN(falling) {
            // From 255, thirty-one steps leave 7 and the next gives -1, which ends the fall.
            IF (AT(0x80127FA8, 7, (self->countdown() -= step) <= 0)) {
                BLOCK(0x80127FC4, 2);
                is_over = true;
                // Jumps past the call, so a level of 0 or less is never handed over.
                goto test_is_over;
            }
        }
        JOIN(0x80127FD0, 7);
        CALL(resident_8007E9C8(gpu::grey(self->level()), a1_value, a2_value), 0x80127FEC, 1);
        is_over = false;
    test_is_over:
        JOIN(0x80127FF0, 2);
        if (is_over) {
            BLOCK(0x80127FF8, 5);
            stage = HandShake50::grey_done;
            progress_800BFA50 = stage;
            // Sends the actor on to case 3 instead of ending the sequence.
            result = self->case_index_05() = case_after_grey;
        } else {
            result = progress_page;
        }
        return done();
    }
}

/// Steps the palette while the case index is below palette_case_limit.
Answer cycle_palette() {
    constexpr int period = 4, cycle_length = 6, palette_x = 1008, palette_y = 231;
    constexpr LocalRecord<VramRect> rect{24};

    SECTION(0x80128034) {
        // Three counts out of four stop here; a palette is handed over only when the counter is a
        // multiple of 4.
        if ((result = scratchpad_counter % period)) return done();
        // From case index 7 on, the first condition holds and the step is set to 0 without being
        // counted up. Below that, the steps run 0 to 5, and the 6 that follows becomes 0.
        IF (AT(0x80128034, 5, self->case_index_05() >= palette_case_limit),
            OR(0x80128048, 9, ++self->palette_step() >= cycle_length)) {
            BLOCK(0x8012806C, 2);
            self->palette_step() = 0;
        }
        JOIN(0x80128074, 18);
        {
            const u8 palette = palette_numbers[self->palette_step()];
            rect->width() = Palette::colours;
            rect->height() = 1;
            rect->x() = palette_x;
            rect->y() = palette_y;
            a1 = palettes[palette];
        }
        return leave_to_callee(resident_80081218(rect, a1), 0x801280BC);
    }
}

Answer run_timed_sequence() {
    // The saved registers start at 32, above the rectangle that cycle_palette keeps at 24 in this
    // same frame.
    constexpr Frame frame{48, 32, s1, ra, s0};
    constexpr Ref<Position> origin{s0};
    constexpr Int case_index{v1}, entry{v1}, last_index{a1};

    ROUTINE(0x80127C58, 11) {
        frame.open();
        self = a0;
        a1 = main_actor;  // for the two cases that pass its records; the waits and the notify find it too
        case_index = self->case_index_05();
        // An index of 10 or more has no case, yet the actor still notifies and steps its palette.
        if (case_index >= case_count) goto notify_tail;
        BLOCK(0x80127C84, 7);
        entry = cases[case_index].address;
        JUMP(entry.table<u32>()[0], v0)
        CASE(0x80127CA0, 14) {
            {
                const u8 next = self->case_index_05() + 1;
                self->countdown() = countdown_12;
                self->palette_step() = 0;
                self->case_index_05() = next;
            }
            // The first case runs straight into this one, so its own call already counts 12 down
            // to 11, and the wait is over on the thirteenth call.
            ENTRY(0x80127CB8, 8);
            result = --self->countdown();
            v1 = countdown_60;  // in the delay slot, so the path that does not expire leaves it too
            if (result != -1) goto finish;
            BLOCK(0x80127CD8, 5);
            result = self->case_index_05() + 1;
            self->countdown() = countdown_60;
            self->case_index_05() = result;
            goto finish;
        }
        CASE(0x80127CEC, 6) {
            CALL(pass_main_actors_records(self), 0x80127D04, 11);
            {
                // z moves on the expiring call too: a countdown of 60 gives 61 calls and 61 * 20 =
                // 1220 in all.
                const s32 z = self->z() + z_step;
                v1 = u16(self->countdown()) - 1;
                self->countdown() = v1;
                self->z() = z;
            }
            result = -1;
            if (s16(v1) != -1) goto notify_tail_with_a0;
            BLOCK(0x80127D30, 3);
            result = self->case_index_05() + 1;
            goto advance;
        }
        CASE(0x80127D3C, 6) {
            CALL(pass_main_actors_records(self), 0x80127D54, 15);
            {
                const s32 z = self->z() + z_step;
                const Ptr<Part> part = self->part(lowered_part);
                self->z() = z;
                part->half_08() -= lowering_step;
            }
            // Reaching lowest_half_08 exactly is enough to end the lowering; the same call then
            // spawns piece 0 through end_burst.
            if (self->part(lowered_part)->half_08() > lowest_half_08) goto notify_tail;
            BLOCK(0x80127D90, 5);
            ++self->case_index_05();
            last_index = 0;
            goto end_burst;
        }
        CASE(0x80127DA4, 8) {
            if (!time_is_up()) goto notify_tail_with_a0;
            BLOCK(0x80127DC4, 7);
            // The position is kept in s0 because it is needed again after the first call has used
            // up the argument registers.
            origin = self->position();
            ++self->case_index_05();
            CALL(spawn_piece(origin, 1), 0x80127DE0, 3);
            last_index = 2;
            goto end_burst;
        }
        CASE(0x80127DEC, 8) {
            if (!time_is_up()) goto notify_tail_with_a0;
            BLOCK(0x80127E0C, 7);
            origin = self->position();
            ++self->case_index_05();
            CALL(spawn_piece(origin, 3), 0x80127E28, 3);
            CALL(spawn_piece(origin, 4), 0x80127E34, 3);
            CALL(spawn_piece(origin, 5), 0x80127E40, 2);
            last_index = 6;
        end_burst:
            JOIN(0x80127E48, 2);
            // Spawns the last piece of each of the three bursts that jump or run here, then starts
            // the wait of 8 before the next.
            CALL(spawn_one(last_index), 0x80127E50, 3);
            self->countdown() = burst_interval;
        }
        CASE(0x80127E5C, 8) {
            if (!time_is_up()) goto notify_tail_with_a0;
            RUN(0x80127E7C, 0x80127EA8, spawn_remaining());
        }
        CASE(0x80127EB4, 8) {
            if (time_is_up()) {
                BLOCK(0x80127ED4, 7);
                ++self->case_index_05();
                // Announces that the bursts are over; the next case waits until the byte has been
                // changed to grey_rise.
                progress_800BFA50 = HandShake50::bursts_done;
            }
            goto notify_tail_with_a0;
        }
        CASE(0x80127EF0, 5) {
            if (progress_800BFA50 != HandShake50::grey_rise) goto notify_tail_with_a0;
            BLOCK(0x80127F04, 3);
            result = self->case_index_05() + 1;
            // The grey level is counted in the countdown, so it has to start from 0 before the
            // next case runs.
            self->countdown() = 0;
        advance:
            JOIN(0x80127F10, 2);
            self->case_index_05() = result;
        }
        CASE(0x80127F18, 4) {
            RUN(0x80127F28, 0x80127FF8, run_grey_level());
            // Leaves without notifying or stepping the palette for as long as the grey level runs.
            goto finish;
        }
        ALSO(0x80127CB8);
        END_JUMP_WITH_WORD
    notify_tail:
        BLOCK(0x8012800C, 1);
    notify_tail_with_a0:
        JOIN(0x80128010, 3);
        CALL(notify(self), 0x8012801C, 6);
        RUN(0x80128034, 0x80128074, cycle_palette());
    finish:
        BLOCK(0x801280BC, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace multi_actor

BODY(stage_a, func_80127C58, multi_actor::run_timed_sequence());
