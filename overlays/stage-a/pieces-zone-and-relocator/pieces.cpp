// Pieces: they rise with a sway from where they are spawned, bob, hop toward a point 250 off ref_position in y, and
// swing about it.
#include "game/compare_tree.h"
#include "game/game.h"
#include "game/maths.h"

namespace {

/// Its variant byte is first its piece number, and from motion step 0 on its variant, 0 to 7.
struct Piece : Actor {
    // Selects what one move_piece call does. It goes up by one at a time from 0 and stays at 6,
    // the swing; a value of 7 or more leaves the piece where it is.
    FIELD(u8, motion_step, 0x05)
    FIELD(s16, step_counter, 0x40)  // of motion steps 1, 2 and 4
    FIELD(u16, end_frames, 0x42)
    FIELD(s16, swing_factor, 0x44)
    FIELD(s16, hop_y_velocity, 0x4A)
    FIELD(s16, hop_z_velocity, 0x4C)  // in step 6 it scales the z swing
    FIELD(s16, phase_a, 0x50)
    FIELD(s16, phase_b, 0x52)
    // During the hop, in place of the two phases:
    FIELD(s16, hop_vertical_velocity, 0x50)
    FIELD(s16, hop_acceleration, 0x52)  // in step 4
    FIELD(s16, end_calls, 0x60)
    FIELD(u32, word_78, 0x78)
    FIELD(Routine, routine_7C, 0x7C)
};

constexpr int step_count = 7, variant_mask = 7;
// The rise counter is lowered before it is compared with -1, so 60 calls lift the piece by 4 each,
// 240 in all besides the sway, and the 61st only changes step.
constexpr int rise_time = 60, rise_speed = 4, bob_time_per_variant = 10;
// Shifted left by 8 in hop(), the start velocity is -24 * 65536 and the acceleration 4 * 65536. At
// 65536 fine units to a whole one, the arc adds -24, -20 and so on up to +8 over nine frames, a
// net -72.
constexpr int hop_time = 8, hop_start_velocity = -6144, hop_acceleration_step = 1024, point_offset_y = 250;
constexpr int value_71 = 71, byte_0B_value = 22;
constexpr int end_progress = 20, end_call_count = 7, end_call_interval = 4, end_call_value = 56;

constexpr Table<u32> piece_step_table{0x8010A414};
constexpr Table<u16> piece_drift_table{0x8014853C};

constexpr Routine move_piece{0x8013D874}, piece_behaviour{0x8013DC04}, refresh_link{0x8011BC14};

// ---- its motion ----

constexpr Ref<Piece> self{s0};
constexpr Int sine{v0};

Answer rise() {
    SECTION(0x8013D8F8) {
        if (--self->step_counter() == -1) {
            BLOCK(0x8013D8F8, 10);
            self->phase_a() = 0;
            ++self->motion_step();
            // Staggers the hops: variant 0 gets no bobbing calls, variant 3 gets 30 and variant 7
            // gets 70.
            self->step_counter() = self->variant() * bob_time_per_variant;
            return done();
        }
        BLOCK(0x8013D920, 5);
        self->y() -= rise_speed;
        CALL(resident_sin(self->phase_a()), 0x8013D934, 20);
        self->fine_y() -= 192 * sine;
        self->phase_a() += full_turn / 32;
        // The variant indexes the table directly, so the table must cover all eight values that
        // variant_mask lets through.
        self->z() += piece_drift_table[self->variant()];
        return done();
    }
}

// The sine is added up as a velocity, so the piece leaves its height to one side and is back after
// 16 calls, a full turn of the phase. The bob may stop partway through a turn; aim_hop() measures
// from wherever the piece then is.
Answer bob() {
    SECTION(0x8013D994) {
        BLOCK(0x8013D994, 3);
        CALL(resident_sin(self->phase_a()), 0x8013D9A0, 11);
        self->fine_y() -= sine << 7;
        self->phase_a() += full_turn / 16;
        --self->step_counter();
        return done();
    }
}

// Fixes the velocities once, so the hop does not follow ref_position if it moves meanwhile. A
// distance of 100 gives 1600 / 8 = 200, and 200 << 12 is 12.5 * 65536 a frame: eight frames cover
// the 100 and the ninth goes 12.5 beyond.
void aim_hop() {
    ++self->motion_step();
    const s32 target_y = ref_position->y() - point_offset_y;
    self->hop_y_velocity() = ((target_y - self->y()) << 4) / hop_time;
    // Must come before the z velocity, which is divided by this counter.
    self->step_counter() = hop_time;
    const s32 target_z = ref_position->z(), dz = target_z - self->z();
    self->hop_z_velocity() = divide(dz << 4, self->step_counter());
    // This and the acceleration overwrite phase_a and phase_b, which share their storage; motion
    // step 5 sets both phases again before the swing reads them.
    self->hop_vertical_velocity() = hop_start_velocity;
    self->hop_acceleration() = hop_acceleration_step;
}

/// Answers whether the counter has reached -1: nine frames move, the frame of the aim among them.
bool hop() {
    self->fine_y() += self->hop_y_velocity() << 12;
    self->fine_y() += self->hop_vertical_velocity() << 8;
    self->fine_z() += self->hop_z_velocity() << 12;
    const s16 left = --self->step_counter();
    // Raised after its use above, so the first frame moves with the full start velocity.
    self->hop_vertical_velocity() += self->hop_acceleration();
    return left == -1;
}

Answer swing_about_point() {
    SECTION(0x8013DB60) {
        // Placing the piece on the point anew in each call makes the sines below offsets from it,
        // not velocities as in bob(), and lets the piece follow ref_position.
        self->y() = ref_position->y() - point_offset_y;
        self->z() = ref_position->z();
        CALL(resident_sin(self->phase_a()), 0x8013DB60, 7);
        self->fine_y() += sine << 11;
        if (self->variant() & 1) {
            BLOCK(0x8013DB7C, 3);
            CALL(resident_sin(self->phase_b()), 0x8013DB88, 4);
            self->swing_factor() = 12 * sine;
        } else {
            BLOCK(0x8013DB98, 3);
            CALL(resident_sin(self->phase_b()), 0x8013DBA4, 4);
            self->swing_factor() = 10 * sine;
        }
        JOIN(0x8013DBB4, 16);
        // The steps are as 5 to 3, so the y and z swings drift out of time with each other.
        self->phase_a() += 40;
        self->phase_b() += 24;
        // Left over from the hop, so the z swing grows with the z distance hopped, and a piece
        // that had none to cover does not swing in z.
        const s32 z_velocity = self->hop_z_velocity();
        self->fine_z() += mul(z_velocity, self->swing_factor());
        return done();
    }
}

Answer move_piece_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int step{v1}, random{v0};

    ROUTINE(0x8013D874, 9) {
        frame.open();
        self = a0;
        if ((step = self->motion_step()) >= step_count) goto finish;
        BLOCK(0x8013D898, 7);
        JUMP(piece_step_table[step])
        CASE(0x8013D8B4, 7) {
            self->phase_a() = 0;
            self->step_counter() = rise_time;
            self->motion_step() = step + 1;
            CALL(resident_rand(), 0x8013D8D0, 2);
            // Replaces the number given at the spawn. Being random, a variant can occur in several
            // pieces or in none.
            self->variant() = random & variant_mask;
            JOIN(0x8013D8D8, 8);
            RUN(0x8013D8F8, 0x8013D934, rise());
        }
        ALSO(0x8013D8D8);
        CASE(0x8013D984, 4) {
            // Tested before the count is lowered, unlike the rise and the hop, so a counter of 0
            // skips the bob altogether.
            if (self->step_counter() == 0) goto advance;
            RUN(0x8013D994, 0x8013D9A0, bob());
        }
        CASE(0x8013D9CC, 40) {
            aim_hop();
            BLOCK(0x8013DA8C, 26);
            if (!hop()) goto finish;
        advance:
            BLOCK(0x8013DAF4, 5);
            ++self->motion_step();
        }
        ALSO(0x8013DA8C);
        CASE(0x8013DB08, 5) {
            ++self->motion_step();
            CALL(resident_rand(), 0x8013DB1C, 7);
            // Half a turn apart, the two starts send pieces to opposite sides in z.
            self->phase_b() = random & 1 ? 0 : half_turn;
            self->phase_a() = 0;
        }
        CASE(0x8013DB3C, 9) RUN(0x8013DB60, 0x8013DBB4, swing_about_point());
        END_JUMP
    finish:
        JOIN(0x8013DBF4, 4);
        return frame.ret();
    }
}

// ---- its handler states ----

void set_up(Ptr<Piece> piece) {
    piece->byte_0B() = byte_0B_value;
    piece->byte_0D() = 1;
    piece->word_78() = 0;
    piece->routine_7C() = refresh_link;
    piece->end_calls() = 0;
    piece->end_frames() = 0;
    piece->main_state() = Life::running;
}

/// Once the progress byte reaches end_progress the run ends, but a piece of variant 0 first makes its seven
/// resident_80074590 calls.
Answer run(Ref<Piece> piece) {
    constexpr Int end_calls{a1};

    SECTION(0x8013DC84) {
        BLOCK(0x8013DC84, 2);
        CALL(move_piece(piece), 0x8013DC8C, 3);
        piece->byte_01() = true;
        CALL(resident_80077E7C(piece), 0x8013DC98, 6);
        // The motion above goes on during the ending. Should the progress byte fall below the
        // limit again, the two end counters keep their values.
        if (progress_800BFA50 < end_progress) return done();
        // The second test is reached only by variant 0, and it loads end_calls, which the call
        // below needs.
        IF (AT(0x8013DCB0, 4, piece->variant() != 0),
            OR(0x8013DCC0, 5, (end_calls = piece->end_calls()) >= end_call_count)) {
            BLOCK(0x8013DD20, 3);
            piece->main_state() = Life::end_3;
        } else IF (AT(0x8013DCD4, 7, ++piece->end_frames() % end_call_interval == 0)) {
            BLOCK(0x8013DCF0, 8);
            // The calls fall on ending frames 4, 8 and so on to 28, with 10, 12 and so on to 22 as
            // the second argument; frame 29 then ends the piece.
            CALL(resident_80074590(end_call_value, s8(10 + 2 * end_calls), 0), 0x8013DD10, 4);
            ++piece->end_calls();
        }
        return done();
    }
}

Answer piece_behaviour_body() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<Piece> piece{s1};
    constexpr Int handler_state{s0};

    ROUTINE(0x8013DC04, 9) {
        frame.open();
        piece = a0;
        handler_state = piece->main_state();
        RUN(0x8013DC28, 0x8013DC48, section::pass_short_tree_of_three(handler_state));
        SELECT(handler_state)
        WHEN(Life::set_up) {
            BLOCK(0x8013DC50, 13);
            set_up(piece);
        }
        WHEN(Life::running) RUN(0x8013DC84, 0x8013DD20, run(piece));
        WHEN(Life::end, Life::end_3) {
            BLOCK(0x8013DD2C, 2);
            CALL(resident_8007A624(piece), 0x8013DD34);
        }
        BLOCK(0x8013DD34, 5);
        return frame.ret();
    }
}

/// Takes a position and a number, and answers the new piece or 0.
Answer spawn_piece() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<Position> coordinates{s0};
    constexpr Int number{s1};
    constexpr Ref<Actor> piece{v0};

    ROUTINE(0x8013DD48, 11) {
        frame.open();
        // Both arguments move to saved registers, since the allocation call may overwrite a0 and
        // a1.
        coordinates = a0, number = a1;
        CALL(resident_actor_alloc(0, 0, 2, value_71), 0x8013DD74, 3);
        if (piece) {
            BLOCK(0x8013DD80, 16);
            piece->behaviour() = piece_behaviour;
            piece->variant() = number;
            piece->flag_byte_28() |= 0x80;
            piece->x() = coordinates->x();
            piece->y() = coordinates->y();
            piece->z() = coordinates->z();
        }
        // The allocation's answer is still in v0 and is returned as it stands, so nothing before
        // this may write v0.
        JOIN(0x8013DDC0, 5);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_8013D874, move_piece_body());
BODY(stage_a, func_8013DC04, piece_behaviour_body());
BODY(stage_a, func_8013DD48, spawn_piece());
