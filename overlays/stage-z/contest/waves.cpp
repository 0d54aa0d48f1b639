// The contest's waves: the leading object sends out children in waves and signals each stage of a wave, and the two
// following objects answer each signal with a code, until the closing sequences end the phase for all three.
#include "game/stage-z/routines.h"
#include "overlays/stage-z/contest/contest.h"

namespace stage_z::contest {
namespace {

/// What the leading object writes to signal_byte during the waves.
enum WaveSignal : u8 { children_out = 1, count_at_7 = 2, next_wave = 3, closing_signal = 90 };

// All three objects pass 42 when the children are out and 43 when the countdown reaches 7. The
// followers go back to their own_code at the next wave or at the close.
constexpr int code_42 = 42, code_43 = 43, code_a2 = 4;
constexpr int first_delay = 30, wave_count_base = 8, counted_runs = 24, signal_2_at = 7, child_count = 4;
// Four packed 2-bit values, lowest position first: 6 is binary 00 00 01 10, so the positions hold
// 2, 1, 0 and 0.
constexpr u8 set_up_fields = 6;

// The body is shuffle_fields in shuffle.cpp, bound to this same address.
constexpr Routine shuffle_fields{0x8011807C};

/// Answers `signal` with `code`, and goes on to the next step. It starts in the step's first block.
Answer answer_signal(Ptr<ContestObject> self, u8 signal, s32 code) {
    // Nothing clears the signal after it is answered. The step change is what stops a follower
    // from answering the same signal again on its next call.
    SECTION(0) {
        if (signal_byte == signal) {
            BLOCK(0x00, 3);
            CALL(resident_80041768(self, code, code_a2), 0x0C, 3);
            ++self->step_06();
        }
        return done();
    }
}

// Ends the phase for whichever object is passed in. The step must return to 0 here, since these
// routines choose their work by it alone.
void finish_waves(Ptr<ContestObject> self) {
    self->part_counter() = 0;
    self->step_06() = 0;
    ++self->phase();
}

// The steps run from the opening sequence through the draws, the delay and spawning, the wait on
// the linked record and the countdown to the closing sequences. The countdown goes back to step 2
// for each further wave. Steps with a sequence playing leave through run; leaving through end
// skips resident_80041098.
Answer lead_waves() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, s4, ra};
    constexpr Ref<ContestObject> self{s3};
    // Some names share a register: step and part_counter are both v1, runs and waves both v0.
    // Reading the second of a pair destroys the first. The loop's values sit in s registers, which
    // survive the calls it makes.
    constexpr Int step{v1}, index{s0}, source{s1}, fields{s2}, one{s4}, runs{v0}, waves{v0}, part_counter{v1};
    constexpr Table<Address> step_cases{0x80109880};
    constexpr u32 step_count = 7;

    ROUTINE(0x80118238, 13) {
        frame.open();
        self = a0;
        step = self->step_06();
        // The unsigned compare keeps a step outside 0 to 6 from reading past the jump table.
        if (u32(step) >= step_count) goto end;
        BLOCK(0x8011826C, 7);
        JUMP(step_cases[step])
        CASE(0x80118288, 4) {
            CALL(resident_80040D68(self, 0x8013D4B4), 0x80118298, 4);
            self->sequence_status() = sequence_status_2;
            ++self->step_06();
            goto end;
        }
        CASE(0x801182A8, 4) {
            if (self->sequence_status() != SequenceStatus::awaited) goto run;
            BLOCK(0x801182B8, 2);
            CALL(resident_rand(), 0x801182C0, 18);
            shared_counter = set_up_fields;
            // The low four bits become 0, so a lookup by pick_from_choice_row would now use row 0;
            // bits 4-5 hold the new random value.
            contest_choice = modulo_by<3>(v0) << 4;
            self->wave_fields() = 0;
            self->wave_delay() = first_delay;
            CALL(resident_rand(), 0x80118308, 13);
            ++self->step_06();
            // Remainders of 0, 1 and 2 give 8, 9 and 10 waves.
            self->waves_left() = modulo_by<3>(v0) + wave_count_base;
            goto run;
        }
        CASE(0x8011833C, 7) {
            // The count goes down once a call and lets go at 0, so a delay of 30 holds for 29
            // calls and the wave starts on the 30th.
            if (--self->wave_delay() > 0) goto end;
            BLOCK(0x80118358, 2);
            self->run_counter() = 0;
            // This must come before wave_fields is read below, because it clears that field and
            // builds the new values in it, each different from the source value at the same
            // position.
            CALL(shuffle_fields(self), 0x80118360, 5);
            source = shared_counter;
            fields = self->wave_fields();
            // Each pass hands one child its own bit, 1, 2, 4 or 8, with its old value and its new
            // one. In the first wave the old values are 2, 1, 0 and 0, from the 6 set above.
            index = 0, one = 1;
            do {
                JOIN(0x80118374, 5);
                // The spawner of one child object.
                CALL(spawn_hop_object(self, one << (index & 31), source & 3, fields & 3), 0x80118388, 6);
                source = u32(source) >> 2;
                fields = u32(fields) >> 2;
                ++index;
            } while (u8(index) < child_count);
            BLOCK(0x801183A0, 4);
            CALL(resident_80041768(self, code_42, code_a2), 0x801183B0, 6);
            signal_byte = children_out;
            ++self->step_06();
            goto end;
        }
        CASE(0x801183C8, 6) {
            // The countdown does not begin until the linked record's half reads 1.
            if (self->linked_record()->half_04() != 1) goto end;
            BLOCK(0x801183E0, 2);
            self->run_counter() = counted_runs;
            JOIN(0x801183E8, 1);
            JOIN(0x801183EC, 2);
            ++self->step_06();
            goto end;
        }
        CASE(0x801183F4, 6) {
            // From 24, the 17th call brings the count to 7 and sends signal 2, and the 24th brings
            // it to 0 and ends the wave.
            runs = --self->run_counter();
            if (runs == 0) {
                BLOCK(0x80118434, 7);
                waves = --self->waves_left();
                if (waves != 0) {
                    BLOCK(0x80118464, 8);
                    signal_byte = next_wave;
                    self->step_06() = 2;
                    // The delay shrinks as waves run out: 9 left gives 26, 1 left gives 10.
                    self->wave_delay() = 2 * waves + 8;
                } else {
                    BLOCK(0x80118450, 5);
                    ++self->step_06();
                }
                BLOCK(0x80118484, 4);
                // This wave's new values become the old values that the next wave's children are
                // given.
                shared_counter = self->wave_fields();
                goto end;
            }
            JOIN(0x8011840C, 3);
            if (runs != signal_2_at) goto end;
            BLOCK(0x80118418, 3);
            CALL(resident_80041768(self, code_43, code_a2), 0x80118424, 4);
            signal_byte = count_at_7;
            goto end;
        }
        CASE(0x80118494, 4) {
            if (self->byte_79() != 1) goto end;
            BLOCK(0x801184A4, 6);
            // The followers, which wait in their fifth step, see 90 from here on. After the last
            // wave no next_wave is sent, so the byte still held 2 until now.
            signal_byte = closing_signal;
            CALL(resident_80040D68(self, 0x8013CFB4), 0x801184BC, 7);
            self->sequence_status() = sequence_status_2;
            self->part_counter() = 0;
            ++self->step_06();
            goto end;
        }
        CASE(0x801184D8, 4) {
            if (self->sequence_status() != SequenceStatus::awaited) goto run;
            BLOCK(0x801184E8, 4);
            part_counter = self->part_counter();
            PASS(0x801184F8, 2, part_counter != 1);
            PASS(0x80118500, 2, part_counter == 0);
            // Counter 0 means the first closing sequence has ended and the second is due; counter
            // 1 means both have ended and the phase is over.
            if (part_counter == 0) {
                BLOCK(0x80118508, 4);
                CALL(resident_80040D68(self, 0x8013D50C), 0x80118518, 6);
                self->sequence_status() = sequence_status_2;
                ++self->part_counter();
            } else if (part_counter == 1) {
                BLOCK(0x80118530, 5);
                finish_waves(self);
            }
        }
        END_JUMP
    run:
        JOIN(0x80118544, 2);
        CALL(resident_80041098(self), 0x8011854C);
    end:
        BLOCK(0x8011854C, 2);
        CALL(resident_8004190C(self), 0x80118554, 8);
        return frame.ret();
    }
}

constexpr Ref<ContestObject> following{s0};

/// The second object: after closing_signal it waits for its byte +0x79 to read 1 before the closing sequence.
Answer second_follows_waves() {
    constexpr Frame frame{24, 16, s0, ra};
    // signal reuses the register of step, which is no longer needed once the jump has been taken.
    constexpr Int step{v1}, signal{v1};
    constexpr Table<Address> step_cases{0x801098EC};
    constexpr u32 step_count = 7;

    ROUTINE(0x80118C24, 9) {
        frame.open();
        following = a0;
        step = following->step_06();
        if (u32(step) >= step_count) goto end;
        BLOCK(0x80118C48, 7);
        JUMP(step_cases[step])
        CASE(0x80118C64, 4) {
            a1 = 0x8013D694;
            goto start;
        }
        CASE(0x80118C74, 4) {
            if (following->sequence_status() == SequenceStatus::awaited) {
                BLOCK(0x80118C84, 5);
                ++following->step_06();
            }
            goto run;
        }
        CASE(0x80118C98, 5) {
            // Steps 2 and 3 wait for 1 and then 2, the order in which the leader writes them
            // within a wave.
            RUN(0x80118CAC, 0x80118CB8, answer_signal(following, children_out, code_42));
            goto end;
        }
        CASE(0x80118CC4, 5) {
            RUN(0x80118CD8, 0x80118CE4, answer_signal(following, count_at_7, code_43));
            goto end;
        }
        CASE(0x80118CF0, 5) {
            signal = signal_byte;
            if (signal == closing_signal) {
                BLOCK(0x80118D04, 3);
                ++following->step_06();
                goto end;
            }
            BLOCK(0x80118D10, 2);
            if (signal != next_wave) goto end;
            BLOCK(0x80118D18, 3);
            CALL(resident_80041768(following, following->own_code(), code_a2), 0x80118D24, 3);
            // Back to waiting for children_out. The byte still holds 3 at this point, so the
            // follower stays there until the leader writes 1.
            following->step_06() = 2;
            goto end;
        }
        CASE(0x80118D30, 4) {
            if (following->byte_79() != 1) goto end;
            BLOCK(0x80118D40, 3);
            CALL(resident_80041768(following, following->own_code(), code_a2), 0x80118D4C, 3);
            // a1 is set after the call above, which takes own_code in that same register.
            a1 = 0x8013D6B4;
        // Shared by the opening and the closing sequence: the first step jumps in with its own a1,
        // the sixth falls in. Both move on by one step.
        start:
            JOIN(0x80118D58, 2);
            CALL(resident_80040D68(following, a1), 0x80118D60, 4);
            following->sequence_status() = sequence_status_2;
            ++following->step_06();
            JOIN(0x80118D70, 2);
            goto end;
        }
        CASE(0x80118D78, 4) {
            if (following->sequence_status() == SequenceStatus::awaited) {
                BLOCK(0x80118D88, 5);
                finish_waves(following);
            }
        }
        END_JUMP
    run:
        JOIN(0x80118D9C, 2);
        CALL(resident_80041098(following), 0x80118DA4);
    end:
        BLOCK(0x80118DA4, 2);
        CALL(resident_8004190C(following), 0x80118DAC, 4);
        return frame.ret();
    }
}

/// The third object: it closes as soon as it sees closing_signal.
Answer third_follows_waves() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int step{v1}, signal{v1};
    constexpr Table<Address> step_cases{0x80109938};
    // One step fewer than the second object, because the closing sequence starts in the step that
    // sees the signal, with no wait on byte +0x79.
    constexpr u32 step_count = 6;

    ROUTINE(0x80119310, 9) {
        frame.open();
        following = a0;
        step = following->step_06();
        if (u32(step) >= step_count) goto end;
        BLOCK(0x80119334, 7);
        JUMP(step_cases[step])
        CASE(0x80119350, 4) {
            a1 = 0x8013D7EC;
            goto start;
        }
        CASE(0x80119360, 4) {
            if (following->sequence_status() == SequenceStatus::awaited) {
                BLOCK(0x80119370, 5);
                ++following->step_06();
            }
            goto run;
        }
        CASE(0x80119384, 5) {
            RUN(0x80119398, 0x801193A4, answer_signal(following, children_out, code_42));
            goto end;
        }
        CASE(0x801193B0, 5) {
            RUN(0x801193C4, 0x801193D0, answer_signal(following, count_at_7, code_43));
            goto end;
        }
        CASE(0x801193DC, 5) {
            signal = signal_byte;
            if (signal == closing_signal) {
                BLOCK(0x801193F0, 4);
                CALL(resident_80041768(following, following->own_code(), code_a2), 0x80119400, 3);
                a1 = 0x8013D80C;
            start:
                JOIN(0x8011940C, 2);
                CALL(resident_80040D68(following, a1), 0x80119414, 4);
                following->sequence_status() = sequence_status_2;
                // Coming from step 0 this leads to the wait for the opening sequence; coming from
                // step 4 it leads to the wait for the closing one.
                ++following->step_06();
                JOIN(0x80119424, 2);
                goto end;
            }
            BLOCK(0x8011942C, 2);
            if (signal != next_wave) goto end;
            BLOCK(0x80119434, 3);
            CALL(resident_80041768(following, following->own_code(), code_a2), 0x80119440, 3);
            following->step_06() = 2;
            goto end;
        }
        CASE(0x8011944C, 4) {
            if (following->sequence_status() == SequenceStatus::awaited) {
                BLOCK(0x8011945C, 5);
                // Each object ends the phase on its own, when its own closing sequence is over, so
                // the three need not finish in the same call.
                finish_waves(following);
            }
        }
        END_JUMP
    run:
        JOIN(0x80119470, 2);
        CALL(resident_80041098(following), 0x80119478);
    end:
        BLOCK(0x80119478, 2);
        CALL(resident_8004190C(following), 0x80119480, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_z::contest

BODY(stage_z, func_80118238, stage_z::contest::lead_waves());
BODY(stage_z, func_80118C24, stage_z::contest::second_follows_waves());
BODY(stage_z, func_80119310, stage_z::contest::third_follows_waves());
