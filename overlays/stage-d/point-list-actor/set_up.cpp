// The point-list actor's set-up: its defaults, and a start on its path or at one of two fixed places by its variant.
#include "overlays/stage-d/point-list-actor/point_list_actor.h"

namespace stage_d::point_list_actor {
namespace {

// Indexed by the variant, so it is read only after the check against start_count.
constexpr Table<u32> start_table{0x801099C8};
constexpr Address setup_table_d = 0x80149358;
constexpr int start_count = 7, value_15 = 15, value_2 = 2, mark_value_3 = 3, path_start_point = 11;
constexpr u16 range_16_to_17 = 0x1110;
constexpr int value_4096 = 4096, value_2048 = 2048;  // what the halves +0xB8 to +0xBC take

constexpr Ref<PointListActor> self{s0};
constexpr Int k{v1}, n{v1};

/// 1 while resident_800519E0 answers nonzero, and it tries again on the next run.
Answer set_up_point_list_actor() {
    constexpr Frame frame{32, 16, s0, s1, ra};

    ROUTINE(0x8011DCAC, 12) {
        frame.open();
        self = a0;
        s1 = resource_ptr_table.address;
        // The rest of the set-up depends on this call answering 0. Until then no field is written
        // here and the main state does not advance.
        CALL(resident_800519E0(self, value_15, resource_ptr_table[26], setup_table_d), 0x8011DCDC, 3);
        if (v0) {
            BLOCK(0x8011DCE8, 2);
            v0 = 1;
            goto finish;
        }
        BLOCK(0x8011DCF0, 20);
        // These defaults come before the branch on the variant because some starts overwrite them:
        // both fixed places change the active byte to 2, and one also halves the three values at
        // +0xB8 to +0xBC.
        self->kind_active_byte() = 1;
        self->half_80() = 120;
        self->half_82() = 240;
        self->half_84() = 40;
        self->half_86() = 80;
        self->half_BC() = value_4096;
        self->half_BA() = value_4096;
        self->half_B8() = value_4096;
        self->byte_0B() = 0;
        self->skip_flag() = 0;
        self->resource() = resource_ptr_table[27];
        // The main state moves from setting_up to main_state_1 before the variant is looked at. A
        // variant of 7 or more therefore leaves the set-up too, with the defaults and the common
        // resets but no position or heading from here.
        self->main_state() = self->main_state() + 1;
        k = self->variant();
        if (k >= start_count) return continue_at(0x8011DF94);
        BLOCK(0x8011DD40, 8);
        JUMP(start_table[k])
        CASE(0x8011DD60, 4) {  // on the path, from point 11
            // The stop point index picks the range of main actor +0x2A in which the actor may
            // stay: 4 and 17 give exactly 10, while 9 and 13 give exactly 1. Any other index
            // leaves stay_range as it was.
            n = self->stop_point_index();
            if (n == 9) return continue_at(0x8011DDB0);
            BLOCK(0x8011DD70, 2);
            if (n < 10) {
                BLOCK(0x8011DD78, 2);
                if (n == 4) return continue_at(0x8011DD9C);
                BLOCK(0x8011DD80, 2);
                return continue_at(0x8011DDB8);
            }
            BLOCK(0x8011DD88, 3);
            if (n == 13) return continue_at(0x8011DDA8);
            BLOCK(0x8011DD94, 2);
            if (n != 17) return continue_at(0x8011DDB8);
            BLOCK(0x8011DD9C, 3);
            self->stay_range() = range_10_only;
            return continue_at(0x8011DDB8);
            BLOCK(0x8011DDA8, 2);
            // Index 13 sets this and then runs on into the store that index 9 uses. It has to
            // follow the clearing of skip_flag among the defaults.
            self->skip_flag() = 1;
            JOIN(0x8011DDB0, 2);
            self->stay_range() = range_1_only;
            JOIN(0x8011DDB8, 23);
            {
                // The list is chosen by the variant, and the position is copied from the point
                // itself so that it agrees with segment 11 at fraction 0 below.
                const Ptr<Point> start = point_list(self)[path_start_point];
                self->x() = start->x();
                self->y() = start->y();
                self->z() = start->z();
            }
            self->segment() = path_start_point;
            self->fraction() = 0;
            // The fraction runs from 0 to 127, so a step of 4 crosses a segment in 32 runs.
            self->fraction_step() = 4;
            CALL(resident_rand(), 0x8011DE14, 6);
            // The timer starts at a random 3 to 10.
            self->timer() = (v0 & 7) + 3;
            // Goes on inside the next case, at the heading choice that both path starts share.
            return continue_at(0x8011DE70);
        }
        CASE(0x8011DE2C, 17) {  // on the path, from point 0; the fraction and its step stay
            {
                const Ptr<Point> start = point_list(self)[0];
                self->x() = start->x();
                self->y() = start->y();
                self->z() = start->z();
            }
            self->segment() = 0;
            // The low byte is 0x10 and the high byte 0x11, so the actor may stay while the main
            // actor's +0x2A is 16 or 17.
            self->stay_range() = range_16_to_17;
            JOIN(0x8011DE70, 3);
            // Position, segment and stay range are all stored by now on both ways in. The answer
            // is masked to a valid angle before it becomes the heading.
            CALL(run_choose_heading(self, 1), 0x8011DE7C, 7);
            self->heading() = v0 & angle_mask;
            CALL(resident_80077C40(self, param_table_d, 1), 0x8011DE98, 2);
            return continue_at(0x8011DF94);
        }
        // A fixed place off the path: no point list is read, and the timer is a plain 120 instead
        // of a random value.
        CASE(0x8011DEA0, 19) {
            self->kind_active_byte() = value_2;
            self->x() = 4160;
            self->y() = -2880;
            self->z() = 7200;
            self->mark_value() = mark_value_3;
            self->heading() = quarter_turn;
            self->timer() = 120;
            CALL(resident_80077C40(self, param_table_d, 5), 0x8011DEEC, 2);
            self->state() = 4;
            return continue_at(0x8011DF94);
        }
        // The second fixed place faces the opposite way to the first, three quarter turns against
        // one, and gets state 5 instead of 4.
        CASE(0x8011DEF4, 10) {
            self->kind_active_byte() = value_2;
            self->mark_value() = mark_value_3;
            self->x() = 4160;
            self->y() = -2748;
            // The half at +0x68 chooses between two places 144 apart in z. It is the same half
            // that other handlers read as the slot, the level or the variant bits.
            if (self->half_68() == 0) {
                BLOCK(0x8011DF1C, 2);
                v0 = 7121;
            } else {
                BLOCK(0x8011DF24, 1);
                v0 = 6977;
            }
            JOIN(0x8011DF28, 5);
            self->z() = v0;
            // Byte +0x5E only selects the three arguments of the call below; position and heading
            // do not depend on it.
            if (!self->byte_5E()) {
                BLOCK(0x8011DF3C, 4);
                a1 = 64, a2 = 128, a3 = 138;
            } else {
                BLOCK(0x8011DF4C, 3);
                a1 = 138, a2 = 96, a3 = 80;
            }
            JOIN(0x8011DF58, 2);
            CALL(resident_80077E20(self, a1, a2, a3), 0x8011DF60, 11);
            self->heading() = 3 * quarter_turn;
            // Replaces the default of 4096 in all three halves, so they stay equal to each other
            // at half that value.
            self->half_BC() = value_2048;
            self->half_BA() = value_2048;
            self->half_B8() = value_2048;
            CALL(resident_80077C40(self, param_table_d, 5), 0x8011DF8C, 2);
            self->state() = 5;
        }
        ALSO(0x8011DF94);
        END_JUMP
        JOIN(0x8011DF94, 6);
        // Every start, and a variant with no start, ends here. Clearing the main state 1 countdown
        // matters because that state waits while it is nonzero.
        self->roll() = 0;
        self->half_58() = 0;
        self->roll_rate() = 0;
        self->main_state_1_countdown() = 0;
        CALL(resident_800518FC(self), 0x8011DFAC);
    finish:
        BLOCK(0x8011DFAC, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::point_list_actor

BODY(stage_d, func_8011DCAC, point_list_actor::set_up_point_list_actor());
