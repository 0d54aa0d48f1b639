// The falling object: after a delay it places itself at the main actor's x and z with a y 2600 less than the main
// actor's, moves its height by 130 a run until it reaches the stop height (the probe height less 50) or 50 runs have
// passed, sets off its landing effects, waits 7 runs and retires. A companion record receives the probe readings taken
// around the point of its placement.
#include "game/compare_tree.h"
#include "game/game.h"
#include "game/progress.h"
#include "game/scratchpad.h"
#include "game/stage-j/effect_records.h"
#include "game/stage-j/routines.h"

namespace stage_j::falling_object {
namespace {

/// Values of FallingObject's main state +4: set-up, active, and two values of the retiring state.
struct FallingLife {
    enum : u8 { set_up, active, retiring_2, retiring_3 };
};

/// Values of FallingObject::phase within FallingLife::active.
enum Phase : u8 { waiting, falling, landed };

struct FallingObject : Actor {
    FIELD(Ptr<effect_records::ParentPlacedEffect>, companion_record, 0x10)  // 0 when none could be made
    FIELD(u8, phase, 0x05)
    FIELD(s16, run_counter, 0x40)  // the delay, then 50 while falling, then 7 after landing
    FIELD(u8, has_landed, 0x5E)    // the draw routine at +0x7C draws only while it is 0
    FIELD(s16, stop_height, 0x76)
    FIELD(u8, spawn_parameter_03, 0x03)  // the spawn parameter: picks the delay and enters the landing call's a1
    FIELD(u32, model, 0x78)              // the model data address that the draw routine at +0x7C advances
    FIELD(Routine, draw_routine, 0x7C)
};

constexpr u8 object_kind = 75;
constexpr Routine falling_behaviour{0x80118A5C}, place_at_main_actor{0x801188C0}, set_off_landing_effects{0x80118CE0};

// Set-up.
constexpr Table<u8> delays{0x80127170};  // by spawn parameter; no bound
constexpr u8 byte_0B_value = 22, byte_0D_value = 1;

// The fall.
constexpr s16 main_actor_y_less = 2600, fall_step = 130, fall_runs = 50, stop_margin = 50, landed_runs = 7;
constexpr s32 placement_call_a0 = 6, placement_call_a1 = 22, landing_call_a0 = 140;
constexpr s32 companion_call_a0 = 2826;  // what resident_800310F4 is handed for the companion record
/// The probe readings are taken 128 units ahead of the point and behind it: the sine and cosine, of 4096 to the
/// unit, times 128.
constexpr u32 probe_distance_shift = 7, unit_shift = 12;
/// The landing's effects in the order they start: 2821 twice over, 2825, and 2827 with a2 = 0.
constexpr s32 landing_effect_2821 = 2821, landing_a2_2821 = -30, landing_effect_2825 = 2825, landing_a2_2825 = -40,
              landing_effect_2827 = 2827;

/// Twice the low 7 bits of 1 - parameter taken as a signed 7-bit value.
s32 landing_call_a1(u32 parameter) { return s32((1 - parameter) << 25) >> 24; }

constexpr Ref<FallingObject> self{s0};

void set_up() {
    set_halves_80_to_86(self, 120, 240, 200, 340);
    self->main_state() = FallingLife::active;
    self->has_landed() = 0;
    self->byte_0B() = byte_0B_value;
    self->draw_routine() = draw_restarting_actor;
    self->byte_0D() = byte_0D_value;
    self->model() = effect_records::falling_object_restart_address;
    self->run_counter() = delays[self->spawn_parameter_03()];
}

/// a0: the spawn parameter, which picks the delay and the second argument of the landing's resident_80074590 call. The
/// new record, or 0.
Answer spawn_falling_object() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int parameter{s0};
    constexpr Ref<FallingObject> object{v0};

    ROUTINE(0x80118C8C, 8) {
        frame.open();
        parameter = a0;
        CALL(resident_actor_alloc_alt(0, 2, 0), 0x80118CAC, 2);
        if (!object) goto back;
        BLOCK(0x80118CB4, 7);
        // The first run relies on the allocator's cleared states for its set-up.
        object->behaviour() = falling_behaviour;
        object->kind() = object_kind;
        object->spawn_parameter_03() = parameter;
    back:
        JOIN(0x80118CD0, 4);
        return frame.ret();
    }
}

/// a0: the record. One run of its life.
Answer falling_behaviour_body() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Int main_state{v1}, phase{v1}, height{v0}, runs{v1}, hold_page{s1};

    ROUTINE(0x80118A5C, 8) {
        frame.open();
        self = a0;
        hold_page = progress_page;  // hold_flag_byte is read through it after calls
        main_state = self->main_state();
        RUN(0x80118A7C, 0x80118AA8, section::pass_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(FallingLife::set_up) {
            BLOCK(0x80118AB0, 24);
            set_up();
            goto back;
        }
        WHEN(FallingLife::active) {
            BLOCK(0x80118B10, 2);
            phase = self->phase();
            RUN(0x80118B18, 0x80118B3C, section::pass_tree_of_three(phase));
            SELECT(phase)
            WHEN(waiting) {
                BLOCK(0x80118B44, 4);
                if (hold_flag_byte != 0) goto back;
                BLOCK(0x80118B54, 7);
                if (--self->run_counter() != 0) goto back;
                BLOCK(0x80118B70, 6);
                CALL(place_at_main_actor(self), 0x80118B88, 4);
                CALL(resident_80074590(placement_call_a0, placement_call_a1, 0), 0x80118B98, 2);
            }
            WHEN(falling) {
                BLOCK(0x80118BA0, 2);
                CALL(resident_8007778C(self), 0x80118BA8, 4);
                if (hold_flag_byte != 0) goto back;
                BLOCK(0x80118BB8, 10);
                height = self->y() + fall_step;
                self->y() = height;
                runs = self->run_counter() - 1;
                self->run_counter() = runs;
                if (s16(runs) <= 0) goto land;
                BLOCK(0x80118BE0, 5);
                if (s16(height) < self->stop_height()) goto back;
            land:
                BLOCK(0x80118BF4, 7);
                CALL(resident_80074590(landing_call_a0, landing_call_a1(self->spawn_parameter_03()), 0), 0x80118C10, 2);
                CALL(set_off_landing_effects(self), 0x80118C18, 7);
                self->run_counter() = landed_runs;
                self->has_landed() = 1;
                ++self->phase();
            }
            WHEN(landed) {
                // The hold flag does not stop this wait.
                BLOCK(0x80118C34, 2);
                CALL(resident_8007778C(self), 0x80118C3C, 7);
                if (--self->run_counter() != 0) goto back;
                BLOCK(0x80118C58, 3);
                self->kind_active_byte() = ActorFlag::flag_0x02;
                self->main_state() = FallingLife::retiring_2;
            }
            goto back;
        }
        WHEN(FallingLife::retiring_2) {
            BLOCK(0x80118C64, 3);
            self->main_state() = FallingLife::retiring_3;
            goto back;
        }
        WHEN(FallingLife::retiring_3) {
            BLOCK(0x80118C70, 2);
            CALL(resident_8007A624(self), 0x80118C78);
        }
    back:
        BLOCK(0x80118C78, 5);
        return frame.ret();
    }
}

/// a0: the record, still waiting. Puts it at the main actor's x and z with a y 2600 less, takes the stop height from
/// the probe height less 50, and creates a companion record that receives the probe readings taken around it.
Answer place_at_main_actor_body() {
    constexpr Frame frame{56, 32, s0, s1, s2, s3, s4, ra};
    constexpr Local<u32> saved_x{16}, saved_z{24};  // whole position words; only their integer halves come back
    constexpr Ref<effect_records::ParentPlacedEffect> companion{s1};
    constexpr Int dx{s2}, dz{s3}, scratchpad_page{s4};

    ROUTINE(0x801188C0, 30) {
        frame.open();
        self = a0;
        scratchpad_page = 0x1F800000;  // the probe readings are read through it
        self->run_counter() = fall_runs;
        self->kind_active_byte() = ActorFlag::bit_0x01;
        ++self->phase();
        self->x() = main_actor->x();
        self->y() = main_actor->y() - main_actor_y_less;
        self->z() = main_actor->z();
        self->byte_2A() = main_actor->byte_2A();
        CALL(resident_80048894(self), 0x80118938, 7);
        self->stop_height() = probe_height - stop_margin;
        CALL(resident_800310F4(companion_call_a0, 0), 0x80118954, 3);
        companion = v0;
        self->companion_record() = companion;
        if (!companion) goto done;
        BLOCK(0x80118960, 13);
        companion->parent() = self;
        companion->angles()->x() = 0;
        companion->height() = probe_height;
        companion->angles()->y() = probe_angle;
        companion->byte_2A() = self->byte_2A();
        CALL(resident_cos(probe_angle), 0x80118994, 4);
        dx = s32(word(v0) << probe_distance_shift) >> unit_shift;
        CALL(resident_sin(probe_angle), 0x801189A4, 17);
        dz = s32(-(word(v0) << probe_distance_shift)) >> unit_shift;  // negated before the shift
        saved_x = self->fine_x();
        saved_z = self->fine_z();
        self->x() = (u32(saved_x) >> 16) + word(dx);
        self->z() = (u32(saved_z) >> 16) + word(dz);
        CALL(resident_80048894(self), 0x801189E8, 12);
        companion->angles()->z() = probe_reading;
        self->x() = (u32(saved_x) >> 16) - word(dx);
        self->z() = (u32(saved_z) >> 16) - word(dz);
        CALL(resident_80048894(self), 0x80118A18, 9);
        companion->first_vector_z() = probe_reading;
        self->x() = u32(saved_x) >> 16;
        self->z() = u32(saved_z) >> 16;
    done:
        JOIN(0x80118A3C, 8);
        return frame.ret();
    }
}

/// a0: the record. Four effects at its position; a3 is left as it was.
Answer set_off_landing_effects_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int position{s0};

    ROUTINE(0x80118CE0, 8) {
        frame.open();
        position = word(a0) + 0x2C;
        CALL(resident_8003116C(landing_effect_2821, position, landing_a2_2821), 0x80118D00, 4);
        CALL(resident_8003116C(landing_effect_2821, position, landing_a2_2821), 0x80118D10, 4);
        CALL(resident_8003116C(landing_effect_2825, position, landing_a2_2825), 0x80118D20, 4);
        CALL(resident_8003116C(landing_effect_2827, position, 0), 0x80118D30, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_j::falling_object

BODY(stage_j, func_801188C0, stage_j::falling_object::place_at_main_actor_body());
BODY(stage_j, func_80118A5C, stage_j::falling_object::falling_behaviour_body());
BODY(stage_j, func_80118C8C, stage_j::falling_object::spawn_falling_object());
BODY(stage_j, func_80118CE0, stage_j::falling_object::set_off_landing_effects_body());
