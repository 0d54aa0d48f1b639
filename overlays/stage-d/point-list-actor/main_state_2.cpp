// The point-list actor's handlers of main state 2: a countdown that steps its y and hands it back to main state 1 with
// state 3, an arc that moves it until resident_800495DC answers nonzero, and the mark that its +0x60 gives it.
#include "overlays/stage-d/point-list-actor/point_list_actor.h"

namespace stage_d::point_list_actor {
namespace {

// Drives main state 2 through two handlers that work alike: sub-state 0 prepares the record and
// raises the sub-state, and sub-state 1 then does one step a run. The countdown lowers +0x58 and
// steps y for a fixed time, then hands the actor to main state 1; the arc moves it by a direction
// vector and ends in closing. Both set-ups call run_mark, which picks a mark from +0x60. They
// share the sub-state, +0x58 and one bit of flags_1B, which the countdown sets and the arc clears.
constexpr Table<u32> mark_branch_table{0x80109A90};  // by +0x60 less 3
// The counter starts at 100 and the run that brings it to 0 ends the countdown, so 99 runs step y:
// 99 times 16 adds 1584.
constexpr int id_153 = 153, id_27 = 27, countdown_time = 100, y_step = 16, step_58 = 256;
// It is the bit that the dispatcher tests on closing, so leaving it set costs the closing one
// extra run.
constexpr int call_made_flag = closing_delayed;  // the one-time resident_800331D8 call has been made
// The vertical part is used before it is raised: moves 1 to 11 go with -512 up to -32, and move 12
// is the first with a positive value, 16. After 96 raises it is exactly 4096, and the limit holds
// it there.
constexpr int arc_vertical_start = -512, arc_speed = 4096, arc_y_step = 48, arc_vertical_limit = 4096,
              arc_step_58 = 384;

struct MainState2View : PointListActor {
    FIELD(u16, frame_counter, 0x42)
    FIELD(Ptr<Record>, link_word_C4, 0xC4)
};

// s0 is saved by the frame and so survives the calls below. The mark routine makes no calls and
// can read its argument straight from a0.
constexpr Ref<MainState2View> self{s0};

/// Stores mark 1 or 10, by the table word for its +0x60; variants other than 0 keep theirs.
Answer mark() {
    constexpr Ref<PointListActor> actor{a0};
    constexpr Int i{v0};

    ROUTINE(0x801217F4, 3) {
        if (actor->variant()) return continue_at(0x80121854);
        BLOCK(0x80121800, 7);
        i = s16(u16(actor->half_60()) - 3);
        // The unsigned compare rejects both ends at once: +0x60 of 2 gives -1, which becomes a
        // huge number, and 19 gives 16. Values 3 to 18 reach the table.
        if (u32(i) >= 16) return continue_at(0x80121854);
        BLOCK(0x8012181C, 9);
        JUMP(mark_branch_table[i])
        CASE(0x80121840, 3) {
            v0 = 1;
            actor->mark_value() = 1;
        }
        CASE(0x8012184C, 2) {
            v0 = 10;
            actor->mark_value() = 10;
        }
        // A table word may also lead straight to the return, in which case the mark stays as it
        // was.
        ALSO(0x80121854);
        END_JUMP
        JOIN(0x80121854, 2);
        return ret();
    }
}

// Sub-state 0 sets up and sub-state 1 counts; any other value goes directly to the closing step.
// countdown_variant splits the counting: 0 turns the actor until flag_29 or resident_80049250
// reports something, and 1 holds +0x58 at a floor for the rest of the time.
Answer count_down() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Int sub_state{s1}, left{v0}, value_58{v1};
    constexpr Address closing_step = 0x80120A38, by_state = 0x80120844, first_set_up = 0x801207D8,
                      second_set_up = 0x80120800, counting = 0x8012092C, after_flag_29_test = 0x801209C8;

    ROUTINE(0x801206F4, 8) {
        frame.open();
        self = a0;
        sub_state = self->sub_state();
        if (sub_state == 0) return continue_at(0x80120728);
        BLOCK(0x80120714, 3);
        if (sub_state == 1) return continue_at(0x8012089C);
        BLOCK(0x80120720, 2);
        return continue_at(closing_step);

        BLOCK(0x80120728, 4);
        // Main state 1 waits while this field is nonzero, so clearing it lets the actor act there
        // without delay once the countdown hands it back.
        self->main_state_1_countdown() = 0;
        self->byte_5E() = 0;
        if (self->byte_01()) {
            BLOCK(0x80120738, 4);
            CALL(resident_80074590(id_153, 0, 0), 0x80120748);
        }
        BLOCK(0x80120748, 3);
        // The bit keeps the call to one per countdown, even if sub-state 0 is run again before the
        // end clears it.
        if (!(self->flags_1B() & call_made_flag)) {
            BLOCK(0x80120754, 6);
            CALL(resident_800331D8(self, self->link_word_C4(), -50, 0), 0x8012076C, 4);
            self->flags_1B() = self->flags_1B() | call_made_flag;
        }
        JOIN(0x8012077C, 8);
        self->frame_counter() = countdown_time;
        // Only the record moves on: sub_state in s1 still holds 0 for the rest of this run, and
        // counting starts with the next one.
        ++self->sub_state();
        value_58 = self->half_58();
        if (value_58 > 0) {
            BLOCK(0x8012079C, 2);
            self->half_58() = value_58 & angle_mask;
        }
        JOIN(0x801207A4, 2);
        CALL(run_mark(self), 0x801207AC, 2);
        CALL(::resident_8004766C(self), 0x801207B4, 3);
        // A set flag_29 skips the call and goes to variant 1 at once. Otherwise the answer of
        // resident_80049250 decides, and 0 means variant 0.
        if (self->flag_29()) return continue_at(first_set_up);
        BLOCK(0x801207C0, 4);
        CALL(resident_80049250(self, 0, 150), 0x801207D0, 2);
        if (!v0) return continue_at(second_set_up);
        BLOCK(first_set_up, 5);
        CALL(resident_80077CFC(self, param_table_d, 9, 4), 0x801207EC, 5);
        self->kind_active_byte() = 7;
        self->countdown_variant() = 1;
        return continue_at(by_state);

        BLOCK(second_set_up, 4);
        CALL(resident_80077C40(self, param_table_d, 10), 0x80120810, 6);
        self->half_84() = 150;
        self->countdown_variant() = 0;
        self->half_86() = 300;
        CALL(resident_rand(), 0x80120828, 3);
        // The lowest random bit picks the sense of the turn, which the counting adds to the
        // heading on its later runs.
        if (v0 & 1) {
            BLOCK(0x80120834, 2);
            self->turn_rate() = 256;
        } else {
            BLOCK(0x8012083C, 2);
            self->turn_rate() = -256;
        }
        JOIN(by_state, 3);
        v1 = self->state();
        if (v1 == 4) return continue_at(0x80120864);
        BLOCK(0x80120850, 3);
        if (v1 == 5) return continue_at(0x80120884);
        BLOCK(0x8012085C, 2);
        self->half_72() = 0;
        return continue_at(closing_step);

        BLOCK(0x80120864, 6);
        self->half_72() = 1;
        // State 4 overrides the random turn rate, so this has to come after the set-up above. Its
        // nonzero +0x72 also keeps the closing step from calling resident_80076D68.
        self->turn_rate() = 0;
        CALL(resident_80077E20(self, 32, 48, 255), 0x8012087C, 2);
        return continue_at(closing_step);

        BLOCK(0x80120884, 4);
        CALL(resident_80077E20(self, 240, 64, 64), 0x80120894, 2);
        self->half_72() = 0;
        return continue_at(closing_step);

        BLOCK(0x8012089C, 7);
        left = u16(self->frame_counter() - 1);
        self->frame_counter() = left;
        if (left) return continue_at(counting);
        BLOCK(0x801208B8, 5);  // the end of the countdown: main state 1, state 3
        CALL(resident_80077CFC(self, param_table_d, 2, 8), 0x801208CC, 17);
        self->half_84() = 40;
        self->half_86() = 80;
        self->state() = 3;
        // sub_state is 1 on this path, so these two stores put 1 in both fields.
        self->kind_active_byte() = sub_state;
        self->main_state() = sub_state;
        self->byte_0D() = 0;
        self->half_72() = 0;
        self->sub_state() = 0;
        self->flags_1B() = self->flags_1B() & ~call_made_flag;
        // countdown_variant is left at 0 only when the two indices agree and +0x62 is 0. A later
        // countdown does not see this value, as both of its set-ups write the field anew.
        if (self->point_index() == self->half_60()) {
            BLOCK(0x80120910, 3);
            if (self->half_62() == 0) {
                BLOCK(0x8012091C, 2);
                self->countdown_variant() = 0;
                return continue_at(closing_step);
            }
        }
        BLOCK(0x80120924, 2);
        self->countdown_variant() = 1;
        return continue_at(closing_step);

        BLOCK(counting, 7);
        self->half_58() = self->half_58() - step_58;
        CALL(::resident_8004766C(self), 0x80120948, 5);
        self->y() = self->y() + y_step;
        v1 = self->countdown_variant();
        if (v1 == 0) return continue_at(0x80120968);
        BLOCK(0x8012095C, 3);
        if (v1 != 1) return continue_at(closing_step);
        return continue_at(0x80120A10);

        BLOCK(0x80120968, 4);
        value_58 = self->half_58();
        // Starting from +0x58 of 0, run 4 gives -1024 and does not turn yet; run 5 gives -1280 and
        // begins to turn. Run 12 reaches -3072, where the value is then held while the heading
        // goes on turning.
        if (value_58 < -1024) {
            BLOCK(0x80120978, 7);
            self->heading() = u16(self->heading()) + u16(self->turn_rate());
            if (value_58 < -3071) {
                BLOCK(0x80120994, 2);
                self->half_58() = -3072;
            }
        }
        JOIN(0x8012099C, 3);
        if (self->flag_29()) return continue_at(after_flag_29_test);
        BLOCK(0x801209A8, 6);
        CALL(resident_80049250(self, 0, 150), 0x801209C0, 2);
        if (!v0) return continue_at(closing_step);
        BLOCK(after_flag_29_test, 5);
        CALL(resident_80077CFC(self, param_table_d, 9, 4), 0x801209DC, 13);
        self->kind_active_byte() = 7;
        self->half_84() = 40;
        self->half_86() = 80;
        // Variant 1 has a floor of -384, so without the mask a value of -3072 would jump straight
        // to it on the next run.
        self->half_58() = self->half_58() & angle_mask;
        ++self->countdown_variant();
        return continue_at(closing_step);

        BLOCK(0x80120A10, 4);
        // From 0 the next two runs give -256 and -512, and the second is raised to -384. The floor
        // is applied after resident_8004766C, which therefore runs with the lowered value.
        if (self->half_58() < -383) {
            BLOCK(0x80120A20, 2);
            self->half_58() = -384;
        }
        JOIN(0x80120A28, 4);
        CALL(resident_80049250(self, 0, 100), 0x80120A38);
        BLOCK(0x80120A38, 3);
        // Other paths enter at this block and so skip the resident_80049250 call just above, whose
        // answer is not used.
        if (self->half_72() == 0) {
            BLOCK(0x80120A44, 3);
            CALL(resident_80076D68(self), 0x80120A50);
        }
        BLOCK(0x80120A50, 5);
        return frame.ret();
    }
}

/// Moves by a direction built from its heading, the vertical part growing by 48 a frame up to 4096, until
/// resident_800495DC answers nonzero.
Answer arc() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int sub_state{v1}, vertical{v0};
    constexpr Address store_z = 0x80120B38, finish_now = 0x80120C40;

    ROUTINE(0x80120A64, 7) {
        frame.open();
        self = a0;
        sub_state = self->sub_state();
        if (sub_state == 0) return continue_at(0x80120A94);
        BLOCK(0x80120A80, 3);
        if (sub_state == 1) return continue_at(0x80120BB4);
        BLOCK(0x80120A8C, 2);
        return continue_at(finish_now);

        BLOCK(0x80120A94, 6);
        self->byte_5E() = 0;
        // With the bit cleared here, the closing that ends the arc is not held back by one left
        // over from a countdown.
        self->flags_1B() = self->flags_1B() & ~call_made_flag;
        if (self->byte_01()) {
            BLOCK(0x80120AAC, 4);
            CALL(resident_80074590(id_153, 0, 0), 0x80120ABC);
        }
        BLOCK(0x80120ABC, 5);
        CALL(resident_80077C40(self, param_table_d, 8), 0x80120AD0, 5);
        // The arc reads this field as an angle in steps of 16 rather than as a wait: 64 stands for
        // 1024.
        a0 = self->main_state_1_countdown() * 16;
        CALL(resident_turn_direction(a0, self->heading(), 0), 0x80120AE4, 3);
        if (v0) {
            BLOCK(0x80120AF0, 2);
            CALL(resident_cos(self->heading()), 0x80120AF8, 5);
            // The two branches build opposite vectors, (-cos, sin) and (cos, -sin). The sign is
            // changed before the shift, which rounds down: 100 gives -7, not -6.
            self->dir_x() = -v0 >> 4;
            CALL(resident_sin(self->heading()), 0x80120B0C, 3);
            v0 = v0 >> 4;
            return continue_at(store_z);
        }
        BLOCK(0x80120B18, 2);
        CALL(resident_cos(self->heading()), 0x80120B20, 4);
        self->dir_x() = v0 >> 4;
        CALL(resident_sin(self->heading()), 0x80120B30, 2);
        v0 = -v0 >> 4;
        JOIN(store_z, 10);
        // v0 carries the z part from either branch, so nothing may write it between the branches
        // and this store.
        self->dir_z() = v0;
        self->dir_y() = arc_vertical_start;
        self->speed() = arc_speed;
        ++self->sub_state();
        CALL(run_mark(self), 0x80120B60, 4);
        v1 = self->state();
        if (v1 == 7) return continue_at(0x80120B84);
        BLOCK(0x80120B70, 3);
        if (v1 == 8) return continue_at(0x80120B9C);
        BLOCK(0x80120B7C, 2);
        return continue_at(finish_now);

        BLOCK(0x80120B84, 4);
        CALL(resident_80077E20(self, 32, 48, 255), 0x80120B94, 2);
        return continue_at(finish_now);

        BLOCK(0x80120B9C, 4);
        CALL(resident_80077E20(self, 240, 64, 64), 0x80120BAC, 2);
        return continue_at(finish_now);

        BLOCK(0x80120BB4, 2);
        // Flag 2 asks for the full step and nothing more, so move_step makes none of its resident
        // calls and the arc makes its own below.
        CALL(run_move_step(self, 2), 0x80120BBC, 2);
        CALL(::resident_8004766C(self), 0x80120BC4, 7);
        self->half_58() = self->half_58() + arc_step_58;
        CALL(resident_800495DC(self, 50, 0), 0x80120BE0, 3);
        if (v0) {
            BLOCK(0x80120BEC, 2);
            if (self->byte_01()) {  // byte +1 enables both calls
                BLOCK(0x80120BF4, 4);
                CALL(resident_80074590(id_27, 0, 0), 0x80120C04, 2);
                CALL(resident_800315D4(self->fine_x().address), 0x80120C0C);
            }
            BLOCK(0x80120C0C, 4);
            // The sub-state is left at 1, and the vertical part is not raised on this last run.
            self->main_state() = closing;
            return continue_at(finish_now);
        }
        BLOCK(0x80120C1C, 7);
        vertical = s16(self->dir_y() + arc_y_step);
        self->dir_y() = vertical;
        if (vertical > arc_vertical_limit) {
            BLOCK(0x80120C38, 2);
            self->dir_y() = arc_vertical_limit;
        }
        JOIN(finish_now, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::point_list_actor

BODY(stage_d, func_801206F4, point_list_actor::count_down());
BODY(stage_d, func_80120A64, point_list_actor::arc());
BODY(stage_d, func_801217F4, point_list_actor::mark());
