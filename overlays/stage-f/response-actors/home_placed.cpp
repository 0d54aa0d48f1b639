// The home-placed response actor: it places itself at its home position and waits for its trigger; when the wide test
// answers nonzero its code response chooses a code by the first of three progress bytes that is not 255, and once all
// three read 255 it sets bit 0x01 of progress byte 0x800BFA39.
#include "overlays/stage-f/response-actors/response_actor.h"

namespace stage_f_response {
namespace {

struct HomePlacedActor : Actor {
    FIELD(u8, all_read_255, 0xBF)  // 1 once all three progress bytes read 255: it picks the other table
};

struct State {
    // The order matters: placement must stay one below idle because it leaves by adding 1, and
    // code_response must stay 3, the value of trigger_code, because the trigger is stored as the
    // state.
    enum : u8 { placement, idle, heading_step, code_response };
};

// Steps of code_response: 0 starts the first sequence, 1 chooses the code and starts the second, 2
// repeats the heading call until it answers nonzero.
struct SubState {
    enum : u8 { sub_state_0, sub_state_1, sub_state_2 };
};

constexpr s16 home_x = 6810, home_y = -2688, variant_home_y = -2720, home_z = 9274;
constexpr u8 kept_bits_0B = 0xC0, set_bit_0B = 0x80;
constexpr u8 all_read_255_bit = 0x01, code_by_bit = 8;
constexpr Address sequence_801347B8 = 0x801347B8, sequence_801347A8 = 0x801347A8, sequence_801347C0 = 0x801347C0;

/// Chooses the code by one progress byte: none while it reads 255, else `code` when it reads 0 and the next code when
/// it holds anything else.
Answer code_by_progress(Cell<u8> byte, u8 code) {
    // No actor is passed in: s0 must already hold it, as the state routine arranges before its
    // first call here.
    constexpr Ref<HomePlacedActor> self{s0};
    constexpr Int progress{v0};

    SECTION(0x00) {
        BLOCK(0x00, 4);
        progress = byte;
        // At 255 the result byte is left untouched, so the caller can try the next progress byte.
        if (progress == progress_255) return done(false);
        BLOCK(0x10, 2);
        if (progress != 0) goto other_value;
        BLOCK(0x18, 2);
        self->result_byte() = code;
        return done(true);

    other_value:
        BLOCK(0x20, 3);
        // With code 4, a progress byte of 0 gives 4, while 1 or 254 gives 5.
        self->result_byte() = u8(code + 1);
        return done(true);
    }
}

/// The state routine of the home-placed actor.
Answer home_placed_state_routine_body() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<HomePlacedActor> self{s0};
    constexpr Int one{s1}, trigger{s2}, state{v1}, sub_state{v1}, y{v0}, bits_800BFA39{a1};

    ROUTINE(0x801233A4, 9) {
        frame.open();
        self = a0;
        one = 1;
        state = self->state();
        // Idle is tested ahead of the other states; 1 serves here as State::idle and further down
        // as sub-state 1 and as a stored flag.
        if (word(state) == word(one)) goto idle;
        RUN(0x801233C8, 0x801233F4, section::pass_tree_of_four(state));
        SELECT(state)
        WHEN(State::placement) {
            BLOCK(0x801233FC, 10);
            {
                const u8 bits_0B = self->byte_0B();
                self->x() = home_x;
                // Clears the low six bits, keeps 0x40 and forces 0x80: 0x7F becomes 0xC0, and 0x3F
                // becomes 0x80.
                self->byte_0B() = u8((bits_0B & kept_bits_0B) | set_bit_0B);
            }
            if (variant_bit_set()) {
                BLOCK(0x80123424, 2);
                y = variant_home_y;
                goto place;
            }
            BLOCK(0x8012342C, 1);
            y = home_y;
        place:
            JOIN(0x80123430, 7);
            self->y() = y;
            {
                const u8 was = self->state();
                self->z() = home_z;
                self->heading() = home_placed_heading;
                // Placement is state 0, so this stores 1, idle; control then goes on into the idle
                // test within the same call.
                self->state() = u8(was + 1);
            }
            goto idle;
        }
        WHEN(State::heading_step) goto heading_step;
        WHEN(State::code_response) goto code_response;
        else goto short_tail;

    idle:
        JOIN(0x8012344C, 2);
        CALL(resident_8007778C(self), 0x80123454, 2);
        // A zero answer skips both tail calls, unlike a wrong trigger code, which still reaches
        // resident_8004190C.
        if (v0 == 0) goto finish;
        BLOCK(0x8012345C, 4);
        // Held in s2 because it is needed as the new state after several more calls.
        trigger = self->trigger_code();
        if (trigger != trigger_code) goto short_tail;
        BLOCK(0x8012346C, 2);
        CALL(wide_choice(1), 0x80123474, 2);
        CALL(wide_test(), 0x8012347C, 2);
        if (v0 != 0) goto wide_test_nonzero;
        BLOCK(0x80123484, 3);
        CALL(resident_80040D68(self, sequence_8013F730), 0x80123490, 3);
        self->state() = State::heading_step;
        goto clear_sub_state;

    wide_test_nonzero:
        // The trigger code that started the response is itself the state that answers it.
        BLOCK(0x8012349C, 3);
        CALL(resident_80040D68(self, resident_800A3D18), 0x801234A8, 1);
        self->state() = trigger;
    clear_sub_state:
        JOIN(0x801234AC, 4);
        // Both responses pass here, so code_response begins at sub-state 0 even though its
        // previous run left 2 behind.
        self->sub_state() = 0;
        self->sequence_status() = sequence_status_2;
        goto short_tail;

    heading_step:
        BLOCK(0x801234BC, 3);
        self->byte_01() = one;
        CALL(resident_80077E7C(self), 0x801234C8, 4);
        // Until the sequence reads finished, each call does only the step above and the tail.
        if (self->sequence_status() != SequenceStatus::finished) goto long_tail;
        BLOCK(0x801234D8, 3);
        CALL(resident_80041438(self, home_placed_heading, resident_80041438_a2), 0x801234E4, 2);
        if (v0 == 0) goto long_tail;
        BLOCK(0x801234EC, 2);
        // Goes back through placement, so the next call rewrites position and heading before
        // idling; code_response returns straight to idle instead.
        self->state() = State::placement;
        goto long_tail;

    code_response:
        BLOCK(0x801234F4, 2);
        self->byte_01() = one;
        CALL(resident_80077E7C(self), 0x801234FC, 4);
        if (self->sequence_status() != SequenceStatus::finished) goto long_tail;
        BLOCK(0x8012350C, 4);
        sub_state = self->sub_state();
        if (word(sub_state) == word(one)) goto choosing;
        RUN(0x8012351C, 0x8012353C, section::pass_short_tree_of_three(sub_state));
        SELECT(sub_state)
        WHEN(SubState::sub_state_0) {
            BLOCK(0x80123544, 5);
            // This 1 is the code that remains if the choice in sub-state 1 finds all three
            // progress bytes at 255.
            self->result_byte() = one;
            self->sub_state() = one;
            CALL(resident_80040D68(self, sequence_801347B8), 0x80123558, 3);
            self->sequence_status() = sequence_status_2;
            goto long_tail;
        }
        WHEN(SubState::sub_state_2) goto at_sub_state_2;
        else goto long_tail;

    choosing:
        BLOCK(0x80123564, 8);
        // Cleared before every choice, since the table selection below reads it on all paths and a
        // 1 from an earlier response would pick the wrong table.
        self->all_read_255() = 0;
        bits_800BFA39 = progress_800BFA39;
        // Once the bit is set the progress bytes are no longer consulted: the code is 8, with the
        // ordinary table.
        if ((bits_800BFA39 & all_read_255_bit) == 0) goto by_progress_bytes;
        BLOCK(0x80123584, 3);
        self->result_byte() = code_by_bit;
        goto start_table;

    by_progress_bytes:
        // The first byte that is not 255 wins: 255, 0, 9 gives code 4, and the third byte is never
        // read.
        RUN(0x80123590, 0x801235B0, code_by_progress(progress_800BF91C, 2));
        if (passed()) goto start_table;
        RUN(0x801235BC, 0x801235DC, code_by_progress(progress_800BF91D, 4));
        if (passed()) goto start_table;
        RUN(0x801235E8, 0x80123608, code_by_progress(progress_800BF91E, 6));
        if (passed()) goto start_table;
        // All three read 255: the result byte keeps the 1 of sub-state 0.
        BLOCK(0x80123614, 4);
        // Writes back the value read before the three tests, with its other bits kept. It must
        // come before a1 is reused for the table address. The next response then finds the bit set
        // and takes code 8.
        progress_800BFA39 = u8(bits_800BFA39 | all_read_255_bit);
        self->all_read_255() = one;
    start_table:
        JOIN(0x80123624, 4);
        a1 = sequence_801347A8;
        // Only the response that has just set the bit gets sequence_801347C0; codes 2 to 8 use
        // sequence_801347A8.
        if (self->all_read_255() != 0) {
            BLOCK(0x80123634, 1);
            a1 = sequence_801347C0;
        }
        JOIN(0x80123638, 3);
        CALL(resident_80040D68(self, word(a1)), 0x80123644, 4);
        self->sub_state() = SubState::sub_state_2;
        self->sequence_status() = sequence_status_2;
        goto long_tail;

    at_sub_state_2:
        BLOCK(0x80123654, 3);
        // Reached only after the second sequence has finished; a zero answer keeps sub-state 2, so
        // the call is repeated next time.
        CALL(resident_80041438(self, home_placed_heading, resident_80041438_a2), 0x80123660, 2);
        if (v0 == 0) goto long_tail;
        BLOCK(0x80123668, 1);
        self->state() = State::idle;
    // The long tail falls through into the short one, so the response states make both calls, in
    // this order.
    long_tail:
        JOIN(0x8012366C, 2);
        CALL(resident_80041098(self), 0x80123674);
    short_tail:
        BLOCK(0x80123674, 2);
        CALL(resident_8004190C(self), 0x8012367C);
    finish:
        BLOCK(0x8012367C, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f_response

BODY(stage_f, func_801233A4, stage_f_response::home_placed_state_routine_body());
