// The arc flight: an effect that flies from where it was placed along a vertical arc, bulging toward negative y, to a
// fixed point of the stage, turning its model to its course and to the arc's slope; at the point it sets off a burst
// of effects and of three further objects, scatters effects for four more frames and hands its record to
// resident_8007A624.
#include "game/compare_tree.h"
#include "game/effects.h"
#include "game/services.h"

namespace stage_j::arc_flight {
namespace {

using namespace effects;

struct ArcFlight : EffectActor {
    FIELD(u8, lifecycle, 0x04)  // a Flight value
    FIELD(u8, burst_countdown, 0x07)
    FIELD(u32, frame_word, 0x34)       // 0: nothing is drawn
    FIELD(u32, next_frame_word, 0x38)  // what the drawer's frame advance answered
    FIELD(s16, first_angle, 0x48)
    FIELD(s16, heading, 0x4A)
    FIELD(s16, pitch, 0x4C)
    NESTED(ShortVector, arc_start, 0x50)
    FIELD(s16, arc_height, 0x56)    // the arc's offset from the straight line at its middle, toward negative y
    FIELD(u16, arc_progress, 0x58)  // 2048 is the whole way, and the angle of the arc's sine
    FIELD(u16, arc_step, 0x5A)
    FIELD(u16, frame_phase, 0x5C)  // handed to the model draw
};

/// The angles that the set-up writes into the record that resident_80031220 answers for the set-up's effect.
struct SpawnedEffect : EffectActor {
    FIELD(s16, angle_48, 0x48)
    FIELD(s16, angle_4A, 0x4A)
    FIELD(s16, angle_4C, 0x4C)
};

struct Flight {
    enum : u8 { set_up, flight, burst, release };
};

/// `arc_target`: where every flight ends.
constexpr s32 arc_target_x = 4832, arc_target_y = -669, arc_target_z = 4512;

constexpr s32 height_base = -2300, height_at_most = -400;
constexpr s32 first_step = 102, eased_step = 51, arrived_progress = 2048;
constexpr s32 progress_shift = 11, phase_step = 8, phase_end = 40, phase_wrap = 40;
constexpr s16 spawned_angle_48 = 512;
constexpr u8 burst_frames = 4;
constexpr s32 scatter_mask = 0x1FF, scatter_centre = 256;

/// The effect kinds that the flight spawns: at set-up, at the arrival, at the arrival and in the burst, and the
/// scattered ones, with the a2 that the burst's scattered ones take.
constexpr s32 set_up_effect = 0xB02, arrival_effect = 0xB03, target_effect = 0xB04, scatter_effect = 0xB07;
constexpr s32 burst_scatter_a2 = -30;
constexpr s32 resident_80074590_a0 = 139;

/// (spawn parameter): the three objects that the arrival sets off, each with its own spawn parameter.
constexpr Routine spawn_falling_object{0x80118C8C};

constexpr Address default_frame_word = 0x8011C198;

/// The straight line from the start toward the target, `progress` 2048ths of the way.
s32 along(s32 start, s32 target, s32 progress) { return start + (mul(target - start, progress) >> progress_shift); }

/// a0: the effect.
Answer fly() {
    constexpr Frame frame{56, 32, s0, s1, s2, s3, s4, ra};
    constexpr LocalRecord<ShortVector> arrival{16}, burst{24};
    constexpr Ref<ArcFlight> self{s1};
    constexpr Ref<SpawnedEffect> spawned{v0};
    constexpr Int lifecycle{v1}, answer{v0}, one{s2}, start{s0}, phase{v1};

    STORES(0x80111D40, 0x80111D48, 0x80111D4C, 0x80111D50, 0x80111D54, 0x80111D58, 0x80111DAC, 0x80111DB0, 0x80111DBC,
           0x80111DE0, 0x80111DFC, 0x80111E04, 0x80111E08, 0x80111E0C, 0x80111E10, 0x80111E14, 0x80111E18, 0x80111E4C,
           0x80111E5C, 0x80111E64, 0x80111E68, 0x80111E6C, 0x80111E7C, 0x80111E88, 0x80111E8C, 0x80111EB8, 0x80111EE0,
           0x80111F04, 0x80111F30, 0x80111F50, 0x80111F60, 0x80111F78, 0x80111F94, 0x80111FAC, 0x80111FBC, 0x80111FC0,
           0x80111FC8, 0x80111FF8, 0x8011201C, 0x8011203C, 0x80112048, 0x80112054, 0x8011206C, 0x80112084, 0x8011208C,
           0x80112098, 0x801120B8, 0x801120DC, 0x80112100);
    ROUTINE(0x80111D3C, 12) {
        frame.open();
        self = a0;
        start = self->arc_start();
        one = 1;
        lifecycle = self->lifecycle();
        if (lifecycle == Flight::flight) goto flying;
        RUN(0x80111D6C, 0x80111D9C, section::pass_wide_split_tree_of_four(lifecycle));
        SELECT(lifecycle)
        WHEN(Flight::set_up) goto set_up;
        WHEN(Flight::burst) goto bursting;
        WHEN(Flight::release) goto releasing;
        else goto leave;

        // ---- set-up: the arc from here to the target ----
    set_up:
        BLOCK(0x80111DA4, 21);
        self->arc_start()->x() = self->x();
        self->arc_start()->y() = self->y();
        self->arc_start()->z() = self->z();
        {
            const s32 height = height_base - (self->arc_start()->y() + 669) / 2;
            self->arc_height() = height;
            if (s16(height) < height_at_most + 1) goto height_kept;
        }
        BLOCK(0x80111DF8, 3);
        self->arc_height() = height_at_most;
    height_kept:
        JOIN(0x80111E04, 13);
        self->arc_progress() = 0;
        self->arc_step() = first_step;
        self->frame_phase() = 0;
        self->first_angle() = 0;
        self->heading() = 0;
        self->pitch() = 0;
        {
            const s32 start_x = self->arc_start()->x();
            const s32 start_z = self->arc_start()->z();
            a0 = arc_target_z - start_z;
            a1 = arc_target_x - start_x;
        }
        CALL(resident_atan2(a0, a1), 0x80111E38, 6);
        self->heading() = -answer;
        CALL(resident_80031220(set_up_effect, self->position(), 0), 0x80111E50, 3);
        if (answer == 0) goto started;
        BLOCK(0x80111E5C, 4);
        spawned->angle_48() = spawned_angle_48;
        spawned->angle_4C() = 0;
        spawned->angle_4A() = self->heading();
    started:
        BLOCK(0x80111E6C, 1);
        self->lifecycle() = one;

        // ---- one frame of flight ----
    flying:
        JOIN(0x80111E70, 4);
        {
            const u32 next = self->next_frame_word();
            self->frame_word() = next;
            if (next != 0) goto place;
        }
        BLOCK(0x80111E80, 4);
        self->next_frame_word() = default_frame_word;
        self->frame_word() = default_frame_word;
    place:
        BLOCK(0x80111E90, 33);
        {
            const s32 progress = s16(self->arc_progress());
            const s32 start_x = self->arc_start()->x();
            self->x() = along(start_x, arc_target_x, progress);
            const s32 start_y = self->arc_start()->y();
            self->y() = along(start_y, arc_target_y, progress);
            const s32 start_z = self->arc_start()->z();
            self->z() = along(start_z, arc_target_z, progress);
            a0 = progress;
        }
        CALL(resident_sin(a0), 0x80111F14, 11);
        {
            const s32 line_y = self->y();
            const s32 height = self->arc_height();
            self->y() = line_y + (mul(answer, height) >> 12);
        }
        CALL(resident_cos(s16(self->arc_progress())), 0x80111F40, 3);
        CALL(resident_atan2(answer, 4096), 0x80111F4C, 11);
        self->pitch() = -answer;
        phase = self->frame_phase() + phase_step;
        self->frame_phase() = phase;
        if (s16(word(phase)) < phase_end) goto phase_kept;
        BLOCK(0x80111F78, 1);
        self->frame_phase() = phase - phase_wrap;
    phase_kept:
        JOIN(0x80111F7C, 13);
        {
            const u16 step = self->arc_step();
            const u16 progress = self->arc_progress() + step;
            self->arc_progress() = progress;
            self->arc_step() = step - ((s16(step) - eased_step) >> 3);
            if (s16(progress) < arrived_progress) goto still_flying;
        }

        // ---- arrival: the burst at the target ----
        BLOCK(0x80111FB0, 7);
        arrival->x() = arc_target_x;
        arrival->y() = arc_target_y;
        arrival->z() = arc_target_z;
        CALL(resident_80031220(arrival_effect, arrival, 0), 0x80111FCC, 4);
        CALL(resident_80031220(target_effect, arrival, 0), 0x80111FDC, 2);
        CALL(resident_rand(), 0x80111FE4, 6);
        arrival->x() += (answer & scatter_mask) - scatter_centre;
        CALL(resident_rand(), 0x80111FFC, 9);
        arrival->z() += (answer & scatter_mask) - scatter_centre;
        CALL(resident_80031220(scatter_effect, arrival, 0), 0x80112020, 2);
        CALL(spawn_falling_object(0), 0x80112028, 2);
        CALL(spawn_falling_object(1), 0x80112030, 2);
        CALL(spawn_falling_object(2), 0x80112038, 5);
        self->lifecycle() = Flight::burst;
        self->burst_countdown() = burst_frames;
        goto leave;

    still_flying:
        BLOCK(0x8011204C, 3);
        self->run_flag() = one;
        goto leave;

        // ---- the burst's frames: scattered effects about the target ----
    bursting:
        BLOCK(0x80112058, 6);
        {
            const u8 countdown = self->burst_countdown();
            self->burst_countdown() = countdown - 1;
            if (countdown == 0) goto burst_over;
        }
        BLOCK(0x80112070, 11);
        burst->x() = arc_target_x;
        burst->y() = arc_target_y;
        burst->z() = arc_target_z;
        CALL(resident_80031220(target_effect, burst, 0), 0x8011209C, 2);
        CALL(resident_rand(), 0x801120A4, 6);
        burst->x() += (answer & scatter_mask) - scatter_centre;
        CALL(resident_rand(), 0x801120BC, 9);
        burst->z() += (answer & scatter_mask) - scatter_centre;
        CALL(resident_80031220(scatter_effect, burst, burst_scatter_a2), 0x801120E0, 2);
        goto leave;

    burst_over:
        BLOCK(0x801120E8, 4);
        CALL(resident_80074590(resident_80074590_a0, 0, 0), 0x801120F8, 3);
        self->lifecycle() = Flight::release;
        goto leave;

    releasing:
        BLOCK(0x80112104, 2);
        CALL(resident_8007A624(self), 0x8011210C);

    leave:
        BLOCK(0x8011210C, 8);
        return frame.ret();
    }
}

struct Drawing {
    /// The frame advance's second argument, the model and the four-byte vector, in overlay data.
    static constexpr Cell<u32> frame_advance_word{0x8011C194};
    static constexpr Address model = 0x8011D724, four_byte_vector = 0x801091CC;
};

constexpr s32 param_mask_1FF = 0x1FF, param_mask_3FF = 0x3FF;  // of the two draws that set drawing_parameter_90

/// a0: the effect.
Answer draw() {
    constexpr Frame frame{48, 24, s0, s1, s2, s3, s4, ra};
    constexpr Local<u32> four_byte_vector{16};
    constexpr Ref<ArcFlight> self{s1};
    constexpr Int frame_word{s0}, not_drawn{v0}, answer{v0}, scratchpad{s2}, scratchpad_too{s4}, start{s3};

    STORES(0x80112130, 0x80112138, 0x80112140, 0x80112148, 0x8011214C, 0x80112150, 0x801121A4, 0x801121AC, 0x801121C8,
           0x801121CC, 0x801121E8, 0x801121EC, 0x8011220C);
    ROUTINE(0x8011212C, 14) {
        frame.open();
        self = a0;
        start = self->arc_start();
        scratchpad = scratchpad_too = 0x1F800000;
        frame_word = self->frame_word();
        if (frame_word == 0) goto leave;
        BLOCK(0x80112164, 2);
        CALL(resident_800329E0(6), 0x8011216C, 5);
        load_point(self->position());
        CALL(resident_800317CC(self->depth_bias()), 0x80112180, 2);
        if (not_drawn == 0) goto to_draw;
        BLOCK(0x80112188, 2);
        CALL(resident_80031780(self), 0x80112190, 2);
        goto leave;

    to_draw:
        BLOCK(0x80112198, 6);
        {
            const s32 halved = drawing_parameter_84 >> 1;
            drawing_parameter_84 = halved;
            drawing_parameter_88 = halved;
        }
        CALL(resident_rand(), 0x801121B0, 7);
        drawing_parameter_90 = -(answer & param_mask_1FF);
        CALL(resident_80027A4C(frame_word, Drawing::frame_advance_word), 0x801121CC, 11);
        self->next_frame_word() = answer;
        store_unaligned(four_byte_vector.address(), load_unaligned(Drawing::four_byte_vector));
        CALL(resident_rand(), 0x801121F8, 6);
        drawing_parameter_90 = answer & param_mask_3FF;
        CALL(resident_800318A0(self->position(), four_byte_vector.address(), self->rotation()), 0x80112210, 5);
        CALL(resident_80027768(Drawing::model, 0, self->depth_bias(), s16(self->frame_phase())), 0x80112224);

    leave:
        BLOCK(0x80112224, 8);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_j::arc_flight

BODY(stage_j, func_80111D3C, stage_j::arc_flight::fly());
BODY(stage_j, func_8011212C, stage_j::arc_flight::draw());
