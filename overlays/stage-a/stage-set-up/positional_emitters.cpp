// Five fixed positional emitters. Each one's level falls with the distance from ref_position, and their weighted levels
// come off the running total that goes to resident_80075D24.
#include "game/emitter_entry.h"

namespace {

using namespace emitter_entries;

/// The emitters' main state 2, final like 3.
struct EmittersState {
    enum : u8 { final_2 = 2 };
};

constexpr int emitter_count = 5;
constexpr int emitter_3 = 3;      // its distance value comes from resident_800781E0, which is given dx and dz
constexpr int gated_emitter = 4;  // its pair is 0 while progress_800BF850 is 0

constexpr Array<EmitterEntry> emitters{0x80142FD4};
constexpr Table<Address> emitter_case_table{0x8010980C};

constexpr Cursor<EmitterEntry> emitter{s1};
constexpr Var<u16> index{s2};
constexpr Int running_total{s5};  // four times what the resident program takes
constexpr Int value_2A{fp};
constexpr Var<u32> pair{a2};  // the answer of resident_80074A60, two halves

/// Sets the pair by the distance and the direction, and takes the weighted level off the running total.
Answer measure_pair() {
    constexpr Var<s16> dx{s4}, dy{a1}, dz{s3};
    constexpr Var<u32> distance{v1};
    constexpr Int level{s0};

    SECTION(0x80115714) {
        BLOCK(0x80115714, 16);
        // The differences are held in 16 bits, so a part of the distance beyond that range would
        // wrap.
        dx = emitter->position()->x() - ref_position->x();
        dy = emitter->position()->y() - ref_position->y();
        dz = emitter->position()->z() - ref_position->z();
        // For emitter 3 the height difference is left out, so being above or below it does not
        // lower its level.
        if (index != emitter_3) {
            BLOCK(0x80115754, 7);
            CALL(resident_80078240(dx, dy, dz), 0x80115770, 2);
        } else {
            BLOCK(0x80115778, 5);
            CALL(resident_800781E0(dx, dz), 0x8011578C, 1);
        }
        distance = v0;
        JOIN(0x80115790, 5);
        // The pair is cleared only now because a2 need not survive the distance call. At or beyond
        // the range it stays 0, and the running total is left alone.
        pair = 0;
        if (distance >= word(emitter->range())) return done();

        BLOCK(0x801157A4, 6);
        // With a peak of 100, a shift of 4 and a distance of 800, the level is 100 - 50 = 50. The
        // mask keeps the shift count within 0 to 31.
        if ((level = word(emitter->peak_level()) - (distance >> (emitter->shift() & 31))) >= 0) {
            BLOCK(0x801157BC, 2);
            if (level > top_level) {
                BLOCK(0x801157C4, 1);
                level = top_level;
            }
            JOIN(0x801157C8, 4);
            CALL(resident_atan2(dz, dx), 0x801157D8, 3);
            CALL(resident_80074A60(level, v0), 0x801157E4, 1);
            pair = v0;
        }
        JOIN(0x801157E8, 6);
        // A level of 50 with a weight of 64 takes 3200 >> 7 = 25 off. A level of -10 gives -5,
        // which raises the total, although the pair stays 0.
        running_total -= mul(emitter->weight(), level) >> 7;  // a level below zero counts too
        return done();
    }
}

// Leaves in pair what keep_emitter_running passes on. An emitter that fails the tests gets 0 and
// takes nothing off the running total.
Answer choose_pair() {
    SECTION(0x801156AC) {
        JOIN(0x801156AC, 12);
        emitter = emitters[s16(index)];
        IF (value_2A >= emitter->lowest_active(), AND(0x801156DC, 5, value_2A <= emitter->highest_active()),
            AND(0x801156F0, 4, !entry_flag), AND(0x80115700, 5, !progress_800BF873)) {
            RUN(0x80115714, 0x801157E8, measure_pair());
            JOIN(0x80115800, 5);
            // This comes after measure_pair, so the gated emitter has already lowered the running
            // total even when its pair is then set to 0.
            IF (index != gated_emitter, OR(0x80115814, 4, progress_800BF850)) goto pair_kept;
            BLOCK(0x80115824, 1);
        }
        JOIN(0x80115828, 1);
        pair = 0;
    pair_kept:
        JOIN(0x8011582C, 4);
        if (object_gate_byte == 1) {
            BLOCK(0x8011583C, 3);
            // One shift halves both halves at once. The mask is needed because the low bit of the
            // upper half moves into bit 15 of the lower one: 0x00410031 >> 1 is 0x00208018.
            pair = pair >> 1 & halving_mask;
        }
        return done();
    }
}

/// Starts the emitter through resident_80074590 and keeps its handle.
Answer start_emitter() {
    enum Code { code_128 = 128, code_129, code_130 };
    constexpr int argument_minus_127 = -127;
    constexpr Int code{a0}, old_handle{a0};

    SECTION(0x80115868) {
        BLOCK(0x80115868, 4);
        emitter->run_flag() = running;
        // The old handle has to be given to resident_80074AF0 before the new one overwrites it
        // below.
        if ((old_handle = emitter->handle())) {
            BLOCK(0x80115878, 2);
            CALL(resident_80074AF0(old_handle), 0x80115880);
        }
        BLOCK(0x80115880, 5);
        // run_emitters passes only 0 to 4, so this holds for every emitter and code is set by one
        // of the cases.
        if (index < emitter_count) {
            BLOCK(0x80115894, 7);
            JUMP(emitter_case_table[index])
            CASE(0x801158B0, 2) code = code_130;
            CASE(0x801158B8, 2) code = code_129;
            CASE(0x801158C0, 2) code = code_129;
            CASE(0x801158C8, 2) code = code_130;
            CASE(0x801158D0, 1) code = code_128;
            END_JUMP
        }
        JOIN(0x801158D4, 3);
        CALL(resident_80074590(code, 0, argument_minus_127), 0x801158E0, 2);
        emitter->handle() = v0;
        return done();
    }
}

/// Keeps the emitter running through its handle; when resident_8007496C answers 0, it starts again on the next run.
Answer keep_emitter_running() {
    constexpr Int answer{v0};

    SECTION(0x801158E8) {
        BLOCK(0x801158E8, 3);
        CALL(resident_8007496C(emitter->handle(), pair >> 16, pair & 0xFFFF), 0x801158F4, 2);
        if (!answer) {
            BLOCK(0x801158FC, 2);
            emitter->run_flag() = start_on_this_visit;
        } else {
            BLOCK(0x80115904, 3);
            CALL(resident_80074A38(emitter->handle()), 0x80115910, 1);
        }
        return done();
    }
}

// Visits all five emitters in turn, choosing the pair before acting on the run flag. On the visit
// that starts an emitter its pair is not sent, so the first one goes out on the next run.
Answer run_emitters() {
    constexpr Int run_flag{v1};

    SECTION(0x80115698) {
        JOIN(0x80115698, 5);
        index = 0, s6 = 1, s7 = progress_flags;
        do {
            RUN(0x801156AC, 0x8011583C, choose_pair());
            JOIN(0x80115848, 4);
            run_flag = emitter->run_flag();
            PASS(0x80115858, 2, run_flag != start_on_this_visit);
            PASS(0x80115860, 2, run_flag > running);
            // A run flag with any other value leads to no call, yet the emitter has already
            // counted toward the running total.
            SELECT(run_flag)
            WHEN(start_on_this_visit) RUN(0x80115868, 0x801158E0, start_emitter());
            WHEN(running) RUN(0x801158E8, 0x80115910, keep_emitter_running());
            JOIN(0x80115914, 4);
        } while (++index < emitter_count);

        BLOCK(0x80115924, 3);
        // The total is scaled down before the test, so 25 taken off above lowers the passed value
        // by about 6. Several strong emitters can push it below zero, which is passed as 0.
        if ((running_total >>= 2) < 0) {
            BLOCK(0x80115930, 1);
            running_total = 0;
        }
        JOIN(0x80115934, 2);
        CALL(resident_80075D24(running_total), 0x8011593C, 2);
        return done();
    }
}

Answer positional_emitters() {
    constexpr int code_6 = 6;
    constexpr Frame frame{56, 16, s0, s1, s2, s3, s4, s5, s6, s7, fp, ra};
    constexpr Ref<Actor> self{s0};
    constexpr Int main_state{v1};

    ROUTINE(0x801155D4, 18) {
        frame.open();
        self = a0;
        main_state = self->main_state();
        value_2A = main_actor->byte_2A();
        running_total = total_start;
        PASS(0x8011561C, 3, main_state != Life::running);
        PASS(0x80115628, 2, main_state < Life::running);
        PASS(0x80115630, 2, main_state < Life::set_up);
        PASS(0x80115638, 3, main_state > Life::running);
        PASS(0x80115644, 2, main_state > Life::final);
        SELECT(main_state)
        WHEN(Life::set_up, Life::running) {
            // Set-up marks every emitter for starting and then goes on into run_emitters, so they
            // start in the same pass.
            if (main_state == Life::set_up) {
                BLOCK(0x8011564C, 2);
                CALL(resident_800752B4(code_6), 0x80115654, 3);
                index = 0;
                do {
                    JOIN(0x80115660, 12);
                    emitters[s16(index)]->run_flag() = start_on_this_visit;
                    emitters[s16(index)]->byte_0F() = 0;
                } while (++index < emitter_count);
                BLOCK(0x80115690, 2);
                // This has to come before run_emitters, where measure_pair uses s0 for its level
                // and self is lost.
                self->main_state() = Life::running;
            }
            RUN(0x80115698, 0x8011593C, run_emitters());
        }
        // Both states only make the release call, and run no emitter.
        WHEN(EmittersState::final_2, Life::final) {
            BLOCK(0x80115944, 2);
            CALL(resident_8007ADD0(self), 0x8011594C);
        }
        BLOCK(0x8011594C, 12);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_801155D4, positional_emitters());
