// The main states of the contest's three objects: set-up, the phases of the contest (the draw, the turns, three bouts,
// the waves, the closing sequences) and the trigger wait of phase 10. The first object also prints the choice byte and
// the shared counter and draws the choice byte anew after its bouts.
#include "game/stage-z/routines.h"
#include "overlays/stage-z/contest/contest.h"

namespace stage_z::contest {
namespace {

// Valid phases are 0 to 10. A progress_800BF92A of fixed_start makes all three objects skip the
// contest and begin in the trigger wait.
constexpr u8 phase_count = 11, trigger_wait_phase = 10, trigger = 3, counter_4 = 4, fixed_start = 255;
// The three fixed places share this x. In z the second and third stand 300 to either side of the
// first: 11530 - 300 = 11230 and 11530 + 300 = 11830.
constexpr s16 fixed_x = 15500;

/// Whether phase 10's run goes on to the resident pair or straight to the tail.
enum AfterTrigger { to_pair, to_tail };

/// Phase 10, the trigger wait, from its first block on: each time resident_8007778C answers nonzero and the trigger
/// code reads 3 it plays a sequence, with `byte_7A_value` written to +0x7A just before.
Answer wait_for_trigger(Ptr<ContestObject> self, u8 byte_7A_value, Address sequence) {
    constexpr Int step{v1};

    SECTION(0) {
        step = self->step_06();
        // While the sequence plays, the request flag is raised on each run, and the caller's tail
        // acts on it. Once the status reads awaited, the step returns to 0 and the wait can be
        // triggered again.
        if (step == 1) {
            BLOCK(0x68, 2);
            self->request_flag() = 1;
            CALL(resident_80077E7C(self), 0x70, 4);
            if (self->sequence_status() == SequenceStatus::awaited) {
                BLOCK(0x80, 1);
                self->step_06() = 0;
            }
            return done(to_pair);
        }
        JOIN(0x00, 2);
        if (step != 0) return done(to_pair);
        BLOCK(0x08, 2);
        JOIN(0x10, 2);
        CALL(resident_8007778C(self), 0x18, 2);
        // A zero answer sends the caller to its tail, past both resident calls. The tail clears
        // the trigger code, so a code that arrived in this run is dropped.
        if (v0 == 0) return done(to_tail);
        BLOCK(0x20, 4);
        // The code is examined before the caller's tail resets it, so a 3 counts only in the run
        // that finds it.
        if (self->trigger_code() != trigger) return done(to_pair);
        BLOCK(0x30, 2);
        CALL(resident_80042354(1, 1), 0x38, 6);
        self->byte_7A() = byte_7A_value;
        CALL(resident_80040D68(self, sequence), 0x50, 6);
        // The status is overwritten after the sequence has been started and before step 1 first
        // looks at it; what an earlier sequence left there is not mistaken for the end of this
        // one.
        self->sequence_status() = sequence_status_2;
        ++self->step_06();
        return done(to_pair);
    }
}

/// Phase 1 of the second and third objects: once the counter reads 4, one of two sequences by progress_800BF92A.
Answer wait_for_counter(Ptr<ContestObject> self, Address first, Address second) {
    // Names v1, the register that the calls below may overwrite, so the step is tested before any
    // of them is made.
    constexpr Int step{v1};

    SECTION(0) {
        step = self->step_06();
        if (step == 1) {
            BLOCK(0x78, 4);
            // The end of the sequence is the only way on to the next phase; the step goes back to
            // 0 because the next phase may start counting from it.
            if (self->sequence_status() == SequenceStatus::awaited) {
                BLOCK(0x88, 4);
                self->step_06() = 0;
                ++self->phase();
            }
            JOIN(0x98, 2);
            // Both resident calls are made here because the callers go straight to their tail
            // after this phase. Their order is the reverse of the one at `pair`.
            CALL(resident_8004190C(self), 0xA0, 2);
            CALL(resident_80041098(self), 0xA8, 2);
            return done();
        }
        JOIN(0x00, 2);
        if (step != 0) return done();
        BLOCK(0x08, 2);
        JOIN(0x10, 6);
        // The counter has to equal 4 exactly; with another value the object stays in step 0 and
        // looks again on its next run.
        if (shared_counter != counter_4) return done();
        BLOCK(0x28, 4);
        // Cleared by each object that gets this far, before its sequence is chosen.
        signal_byte = 0;
        if (progress_800BF92A == 0) {
            BLOCK(0x38, 4);
            a1 = first;
        } else {
            BLOCK(0x48, 3);
            a1 = second;
        }
        JOIN(0x54, 2);
        CALL(resident_80040D68(self, a1), 0x5C, 7);
        self->part_counter() = 0;
        self->sequence_status() = sequence_status_2;
        ++self->step_06();
        return done();
    }
}

/// Phase 9, the closing sequence, of the first two objects.
Answer play_closing_sequence(Ptr<ContestObject> self, Address sequence) {
    constexpr Int step{v1};
    // The callers compare the verdict with 0, so to_pair must stay the first value.
    enum { to_pair, to_last_call };

    SECTION(0) {
        step = self->step_06();
        if (step == 1) {
            BLOCK(0x38, 4);
            // Only a finished sequence moves the object on, directly to phase 10, with step and
            // part counter reset for the trigger wait, which expects to start at step 0.
            if (self->sequence_status() == SequenceStatus::awaited) {
                BLOCK(0x48, 4);
                self->part_counter() = 0;
                self->step_06() = 0;
                self->phase() = trigger_wait_phase;
            }
            return done(to_pair);
        }
        JOIN(0x00, 2);
        if (step != 0) return done(to_last_call);
        BLOCK(0x08, 2);
        JOIN(0x10, 4);
        CALL(resident_80040D68(self, sequence), 0x20, 6);
        self->sequence_status() = sequence_status_2;
        ++self->step_06();
        // The run that starts the sequence skips resident_80041098 and makes only the last call;
        // the runs after it make both.
        return done(to_last_call);
    }
}

// Skips the phases before the trigger wait. The increment of main_state leaves set-up behind, so
// the placement is made once.
void place_at_fixed_start(Ptr<ContestObject> self, s16 y, s16 z) {
    self->x() = fixed_x;
    self->y() = y;
    self->z() = z;
    self->heading() = 0;
    self->phase() = trigger_wait_phase;
    ++self->main_state();
}

// The position is left as the set-up routine made it. The headings passed are 0 for the first
// object and 2048 + 512 = 2560 and 2048 - 512 = 1536 for the other two.
void start_at_phase_0(Ptr<ContestObject> self, s16 heading) {
    self->heading() = heading;
    self->phase() = 0;
    ++self->main_state();
}

constexpr Routine set_up_first{0x80117404}, set_up_second{0x801177EC}, set_up_third{0x80117CC4};
// play_bout serves all three objects. The high digit of its second argument is the object and the
// low one the bout, both from 0: 0x21 is the third object's second bout.
constexpr Routine random_pick_phase{0x80117D6C}, play_bout{0x80116BE4};
constexpr Routine first_member{0x80117EE0}, second_member{0x80118A9C}, third_member{0x8011917C};
constexpr Routine lead_waves{0x80118238}, second_follows_waves{0x80118C24}, third_follows_waves{0x80119310};

/// The first object; it also draws the choice byte anew after its bouts.
Answer first_variant() {
    constexpr Frame frame{40, 24, s2, ra, s1, s0};
    constexpr Ref<ContestObject> self{s2};
    // Several names share a register. Starting the redraw overwrites flags_base with low_bits and
    // buffer with redraw_base, so neither older value can be used after that.
    constexpr Int main_state{v1}, phase{v1}, result{v0}, flags_base{s0}, buffer{s1}, low_bits{s0}, redraw_base{s1};
    constexpr Table<Address> phase_cases{0x801098C0};
    // Starts at 16 in the frame, and the saved registers start at 24, which leaves room for 8
    // bytes.
    constexpr LocalTable<u8> pattern{0x10};

    ROUTINE(0x80118574, 10) {
        frame.open();
        self = a0;
        main_state = self->main_state();
        // The running state is sorted out first; of the others only set-up and per_actor_step do
        // anything, and the rest leave through `out`.
        if (main_state == Life::running) goto running;
        RUN(0x8011859C, 0x801185C8, section::pass_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(Life::set_up) {
            BLOCK(0x801185D0, 2);
            CALL(set_up_first(self), 0x801185D8, 2);
            // A zero answer leaves main_state as it is, so set-up is tried again on the next run.
            if (v0 == 0) goto out;
            BLOCK(0x801185E0, 9);
            flags_base = area_number.address;
            // Of the three objects only this one resets the two shared bytes during set-up.
            signal_byte = 0;
            progress_800BF9BD = 0;
            CALL(resident_object_set_state_table(self, table_80140F7C, resident_800A3D18), 0x80118604, 6);
            // The same number goes into own_code and into the call after it; the second object
            // uses 1 and the third 0.
            self->own_code() = 5;
            CALL(resident_80041718(self, 5, 0), 0x8011861C, 4);
            if (progress_800BF92A == fixed_start) {
                BLOCK(0x8011862C, 3);
                JOIN(0x80118638, 8);
                place_at_fixed_start(self, -8116, 11530);
            } else {
                BLOCK(0x80118658, 5);
                start_at_phase_0(self, 0);
            }
            goto out;
        }
        WHEN(Life::per_actor_step) {
            BLOCK(0x80118990, 3);
            progress_800BF9BD = 0;
            CALL(resident_8007A624(self), 0x8011899C);
        }
        goto out;

    running:
        BLOCK(0x8011866C, 9);
        buffer = print_buffer;
        flags_base = area_number.address;
        CALL(resident_print_to_buffer(print_buffer, 0x801098A4, contest_choice), 0x80118690, 5);
        CALL(resident_print_to_buffer(print_buffer, 0x801098B0, shared_counter), 0x801186A4, 2);
        CALL(resident_8007778C(self), 0x801186AC, 5);
        phase = self->phase();
        // The unsigned comparison covers both ends of the range: a phase of -1 reads as 4294967295
        // and is turned away like 11. The tail still runs, so request flag and trigger code are
        // handled.
        if (u32(phase) >= phase_count) goto tail;
        BLOCK(0x801186C0, 7);
        JUMP(phase_cases[phase])
        CASE(0x801186DC, 2) {
            CALL(run_motion_sequence(self), 0x801186E4, 2);  // stage Z: "phase 0"
            goto tail;
        }
        CASE(0x801186EC, 2) {
            CALL(random_pick_phase(self), 0x801186F4, 2);
            goto tail;
        }
        CASE(0x801186FC, 3) {
            CALL(first_member(self, 0), 0x80118708, 2);
            goto tail;
        }
        CASE(0x80118710, 7) {
            CALL(play_bout(self, 0x00, 0x8013D454, 0x8013D494), 0x8011872C, 3);
            // In this bout three answers matter: -1 goes to the redraw for a lost bout, 0 leaves
            // the choice byte alone, and any other value draws a new one from the pattern.
            if (result == -1) goto redraw_after_a_lost_bout;
            BLOCK(0x80118738, 2);
            if (result == 0) goto tail;
            BLOCK(0x80118740, 9);
            // The pattern is copied to the stack before the random number is fetched, and the
            // index made from that number then picks one of its bytes.
            copy_bytes_8010989C(pattern.get());
            CALL(resident_rand(), 0x80118764, 17);
            {
                const s32 index = index_in_bytes_8010989C(v0);
                // The index serves twice: it selects the pattern byte, and it is merged into the
                // choice byte together with it.
                contest_choice = at<u8>(pattern.get() + (index & 0xFF)) | index;
            }
            goto tail;
        }
        CASE(0x801187A8, 3) {
            CALL(first_member(self, 1), 0x801187B4, 2);
            goto tail;
        }
        CASE(0x801187BC, 3) {
            // Only the bout number differs between this phase and the last bout, so it is put into
            // a1 before jumping to the shared call.
            a1 = 0x01;
            goto bout;
        }
        CASE(0x801187C8, 2) {
            CALL(lead_waves(self), 0x801187D0, 2);
            goto tail;
        }
        CASE(0x801187D8, 3) {
            CALL(first_member(self, 2), 0x801187E4, 2);
            goto tail;
        }
        CASE(0x801187EC, 2) {
            a1 = 0x02;
        bout:
            JOIN(0x801187F4, 5);
            CALL(play_bout(self, a1, 0x8013D454, 0x8013D494), 0x80118808, 3);
            // In the two later bouts only a loss changes the choice byte; a win is not answered
            // with a new draw as it is after the first.
            if (result != -1) goto tail;
        redraw_after_a_lost_bout:
            BLOCK(0x80118814, 7);
            redraw_base = area_number.address;
            // Steps the low two bits round a cycle of four: a choice ending in 1 gives 2, and one
            // ending in 3 gives 0. This is worked out before the random call and kept in s0, which
            // survives it.
            low_bits = (contest_choice + 1) & 3;
            CALL(resident_rand(), 0x80118830, 13);
            contest_choice = choice_with_count(v0, low_bits);
            goto tail;
        }
        CASE(0x80118864, 4) {
            RUN(0x80118874, 0x801188BC, play_closing_sequence(self, 0x8013D52C));
            if (verdict() == 0) goto pair;
            goto last_call;
        }
        CASE(0x801188CC, 4) {
            RUN(0x801188DC, 0x8011895C, wait_for_trigger(self, 64, 0x8013D564));
            // The other verdict falls through to `pair`.
            if (verdict() == to_tail) goto tail;
        }
        END_JUMP
    pair:
        // From here the code runs down through last_call and tail, so entering at `pair` makes
        // both resident calls, at last_call one, and at `tail` none.
        BLOCK(0x80118960, 2);
        CALL(resident_80041098(self), 0x80118968);
    last_call:
        BLOCK(0x80118968, 2);
        CALL(resident_8004190C(self), 0x80118970);
    tail:
        BLOCK(0x80118970, 4);
        // The trigger wait raises this flag during its own run, and it is acted on in that same
        // run.
        if (self->request_flag()) {
            BLOCK(0x80118980, 2);
            CALL(resident_800518FC(self), 0x80118988);
        }
        BLOCK(0x80118988, 2);
        // Reset at the end of each running pass, including one whose phase was out of range, so a
        // code does not carry over to the next pass.
        self->trigger_code() = 0;
    out:
        BLOCK(0x8011899C, 6);
        return frame.ret();
    }
}

/// The second object.
Answer second_variant() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<ContestObject> self{s0};
    // `one` holds the constant 1 for own_code and the call after it, which is why s1 is among the
    // saved registers.
    constexpr Int main_state{v1}, phase{v1}, one{s1};
    constexpr Table<Address> phase_cases{0x8010990C};

    ROUTINE(0x80118DBC, 9) {
        frame.open();
        self = a0;
        one = 1;
        main_state = self->main_state();
        if (main_state == Life::running) goto running;
        RUN(0x80118DE0, 0x80118E0C, section::pass_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(Life::set_up) {
            BLOCK(0x80118E14, 2);
            CALL(set_up_second(self), 0x80118E1C, 2);
            // As with the first object, a failed set-up leaves main_state unchanged and is
            // repeated.
            if (v0 == 0) goto out;
            BLOCK(0x80118E24, 5);
            CALL(resident_object_set_state_table(self, table_80140F7C, resident_800A3D18), 0x80118E38, 5);
            self->own_code() = one;
            CALL(resident_80041718(self, one, 0), 0x80118E4C, 5);
            if (progress_800BF92A == fixed_start) {
                BLOCK(0x80118E60, 3);
                JOIN(0x80118E6C, 9);
                place_at_fixed_start(self, -8076, 11230);
            } else {
                BLOCK(0x80118E90, 5);
                start_at_phase_0(self, 2560);
            }
            goto out;
        }
        WHEN(Life::per_actor_step) {
            BLOCK(0x80119160, 2);
            CALL(resident_8007A624(self), 0x80119168);
        }
        goto out;

    running:
        BLOCK(0x80118EA4, 2);
        CALL(resident_8007778C(self), 0x80118EAC, 5);
        phase = self->phase();
        if (u32(phase) >= phase_count) goto tail;
        BLOCK(0x80118EC0, 7);
        JUMP(phase_cases[phase])
        CASE(0x80118EDC, 2) {
            CALL(run_motion_sequence(self), 0x80118EE4, 2);
            goto tail;
        }
        CASE(0x80118EEC, 4) {
            RUN(0x80118EFC, 0x80118FA4, wait_for_counter(self, 0x8013D58C, 0x8013D5DC));
            // Goes to the tail rather than to `pair`, since wait_for_counter has made the resident
            // calls itself where they are due.
            goto tail;
        }
        CASE(0x80118FAC, 3) {
            CALL(second_member(self, 0), 0x80118FB8, 2);
            goto tail;
        }
        CASE(0x80118FC0, 3) {
            // High digit 1 marks the second object; the low digits 0, 1 and 2 of its three bouts
            // match the numbers passed to second_member.
            a1 = 0x10;
            goto bout;
        }
        CASE(0x80118FCC, 3) {
            CALL(second_member(self, 1), 0x80118FD8, 2);
            goto tail;
        }
        CASE(0x80118FE0, 3) {
            a1 = 0x11;
            goto bout;
        }
        CASE(0x80118FEC, 2) {
            CALL(second_follows_waves(self), 0x80118FF4, 2);
            goto tail;
        }
        CASE(0x80118FFC, 3) {
            CALL(second_member(self, 2), 0x80119008, 2);
            goto tail;
        }
        CASE(0x80119010, 2) {
            a1 = 0x12;
        bout:
            JOIN(0x80119018, 5);
            // The answer is not looked at here; redrawing the choice byte after a bout is left to
            // the first object.
            CALL(play_bout(self, a1, 0x8013D634, 0x8013D674), 0x8011902C, 2);
            goto tail;
        }
        CASE(0x80119034, 4) {
            RUN(0x80119044, 0x8011908C, play_closing_sequence(self, 0x8013D6C4));
            if (verdict() == 0) goto pair;
            goto last_call;
        }
        CASE(0x8011909C, 4) {
            // Each object writes a number of its own to +0x7A when triggered: 64 for the first, 65
            // here and 66 for the third.
            RUN(0x801190AC, 0x8011912C, wait_for_trigger(self, 65, 0x8013D704));
            if (verdict() == to_tail) goto tail;
        }
        END_JUMP
    pair:
        BLOCK(0x80119130, 2);
        CALL(resident_80041098(self), 0x80119138);
    last_call:
        BLOCK(0x80119138, 2);
        CALL(resident_8004190C(self), 0x80119140);
    tail:
        BLOCK(0x80119140, 4);
        if (self->request_flag()) {
            BLOCK(0x80119150, 2);
            CALL(resident_800518FC(self), 0x80119158);
        }
        BLOCK(0x80119158, 2);
        self->trigger_code() = 0;
    out:
        BLOCK(0x80119168, 5);
        return frame.ret();
    }
}

/// The third object: its phase 9 plays two sequences, and writes 70 or 71 to +0x7A by the byte 0x800BFB26 before the
/// second.
Answer third_variant() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<ContestObject> self{s0};
    // All four names stand for v1, so each new read destroys the one before: once part_counter has
    // been loaded, the step is gone.
    constexpr Int main_state{v1}, phase{v1}, step{v1}, part_counter{v1};
    constexpr Table<Address> phase_cases{0x80109950};

    ROUTINE(0x80119490, 8) {
        frame.open();
        self = a0;
        main_state = self->main_state();
        if (main_state == Life::running) goto running;
        RUN(0x801194B0, 0x801194DC, section::pass_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(Life::set_up) {
            BLOCK(0x801194E4, 2);
            CALL(set_up_third(self), 0x801194EC, 2);
            if (v0 == 0) goto out;
            BLOCK(0x801194F4, 5);
            CALL(resident_object_set_state_table(self, table_80140F7C, resident_800A3D18), 0x80119508, 5);
            self->own_code() = 0;
            CALL(resident_80041718(self, 0, 0), 0x8011951C, 5);
            if (progress_800BF92A == fixed_start) {
                BLOCK(0x80119530, 3);
                JOIN(0x8011953C, 9);
                place_at_fixed_start(self, -8076, 11830);
            } else {
                BLOCK(0x80119560, 5);
                start_at_phase_0(self, 1536);
            }
            goto out;
        }
        WHEN(Life::per_actor_step) {
            BLOCK(0x801198A0, 2);
            CALL(resident_8007A624(self), 0x801198A8);
        }
        goto out;

    running:
        BLOCK(0x80119574, 2);
        CALL(resident_8007778C(self), 0x8011957C, 5);
        phase = self->phase();
        if (u32(phase) >= phase_count) goto tail;
        BLOCK(0x80119590, 7);
        JUMP(phase_cases[phase])
        CASE(0x801195AC, 2) {
            CALL(run_motion_sequence(self), 0x801195B4, 2);
            goto tail;
        }
        CASE(0x801195BC, 4) {
            // Shares the second object's wait, with two other sequences to choose from.
            RUN(0x801195CC, 0x80119674, wait_for_counter(self, 0x8013D72C, 0x8013D75C));
            goto tail;
        }
        CASE(0x8011967C, 3) {
            CALL(third_member(self, 0), 0x80119688, 2);
            goto tail;
        }
        CASE(0x80119690, 3) {
            a1 = 0x20;
            goto bout;
        }
        CASE(0x8011969C, 3) {
            CALL(third_member(self, 1), 0x801196A8, 2);
            goto tail;
        }
        CASE(0x801196B0, 3) {
            a1 = 0x21;
            goto bout;
        }
        CASE(0x801196BC, 2) {
            CALL(third_follows_waves(self), 0x801196C4, 2);
            goto tail;
        }
        CASE(0x801196CC, 3) {
            CALL(third_member(self, 2), 0x801196D8, 2);
            goto tail;
        }
        CASE(0x801196E0, 2) {
            a1 = 0x22;
        bout:
            JOIN(0x801196E8, 5);
            CALL(play_bout(self, a1, 0x8013D78C, 0x8013D7CC), 0x801196FC, 2);
            goto tail;
        }
        CASE(0x80119704, 4) {
            // play_closing_sequence cannot be used here because two sequences follow each other.
            // step_06 tells whether one has been started, and part_counter tells which one is
            // being waited for.
            step = self->step_06();
            if (step == 1) {
                BLOCK(0x80119750, 4);
                // Until the current sequence has ended, the object only makes the two resident
                // calls.
                if (self->sequence_status() != SequenceStatus::awaited) goto pair;
                BLOCK(0x80119760, 4);
                part_counter = self->part_counter();
                PASS(0x80119770, 2, part_counter != 1);
                PASS(0x80119778, 2, part_counter == 0);
                // The first sequence has ended. The byte at +0x7A is written before the second is
                // started: 70 if progress_800BFB26 is zero, otherwise 71.
                if (part_counter == 0) {
                    BLOCK(0x80119780, 5);
                    v0 = 70;
                    if (progress_800BFB26 != 0) {
                        BLOCK(0x80119794, 1);
                        v0 = 71;
                    }
                    JOIN(0x80119798, 5);
                    self->byte_7A() = v0;
                    CALL(resident_80040D68(self, 0x8013D84C), 0x801197AC, 6);
                    self->sequence_status() = sequence_status_2;
                    // Only the part counter advances. The step stays at 1, so the next run waits
                    // for the second sequence with the same status test.
                    ++self->part_counter();
                } else if (part_counter == 1) {
                    BLOCK(0x801197C4, 6);
                    // The second sequence has ended: the shared signal is cleared, and both
                    // counters return to 0 so that the trigger wait begins at its step 0.
                    signal_byte = 0;
                    self->part_counter() = 0;
                    self->step_06() = 0;
                    self->phase() = trigger_wait_phase;
                }
                goto pair;
            }
            JOIN(0x80119714, 2);
            if (step != 0) goto last_call;
            BLOCK(0x8011971C, 2);
            JOIN(0x80119724, 4);
            CALL(resident_80040D68(self, 0x8013D81C), 0x80119734, 7);
            self->sequence_status() = sequence_status_2;
            // Must be 0 before step 1 is reached, or the end of the first sequence would be taken
            // for the end of the second.
            self->part_counter() = 0;
            ++self->step_06();
            goto last_call;
        }
        CASE(0x801197DC, 4) {
            RUN(0x801197EC, 0x8011986C, wait_for_trigger(self, 66, 0x8013D884));
            // On to_pair control falls out of the jump table to the resident calls below.
            if (verdict() == to_tail) goto tail;
        }
        END_JUMP
    pair:
        BLOCK(0x80119870, 2);
        CALL(resident_80041098(self), 0x80119878);
    last_call:
        BLOCK(0x80119878, 2);
        CALL(resident_8004190C(self), 0x80119880);
    tail:
        BLOCK(0x80119880, 4);
        if (self->request_flag()) {
            BLOCK(0x80119890, 2);
            CALL(resident_800518FC(self), 0x80119898);
        }
        BLOCK(0x80119898, 2);
        self->trigger_code() = 0;
    out:
        BLOCK(0x801198A8, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_z::contest

// The three routines run separately, one for each object, and act together through shared bytes
// such as signal_byte and shared_counter rather than by calling each other.
BODY(stage_z, func_80118574, stage_z::contest::first_variant());
BODY(stage_z, func_80118DBC, stage_z::contest::second_variant());
BODY(stage_z, func_80119490, stage_z::contest::third_variant());
