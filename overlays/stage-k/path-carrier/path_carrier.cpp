// The path carrier: with area_section 1 it follows two fixed point paths in six phases that the
// progress byte 0x800BFA55 paces, carrying the main actor with it; with area_section 5 it stays where it is, its
// heading set at set-up from its position and ref_position.
#include "game/compare_tree.h"
#include "game/game.h"
#include "game/progress.h"
#include "game/scratchpad.h"
#include "game/services.h"
#include "game/stage-k/routines.h"

namespace stage_k::path_carrier {
namespace {

struct Carrier : OrientedActor {
    FIELD(u8, carrying_phase, 0x05)
    /// The index of the next path point; -1 means no point is applied.
    FIELD(s16, next_point, 0x42)
};

/// A point of a path in overlay data.
struct PathPoint : Record {
    static constexpr u32 size = 6;
    FIELD(s16, x, 0)
    FIELD(s16, y, 2)
    FIELD(s16, z, 4)
};
constexpr Address path_a = 0x801164B0, path_b = 0x80116D98;
constexpr s32 path_a_points = 380, path_b_points = 240;
constexpr s16 path_ended = -1;
/// On path B it aims at each next point up to this one, then only follows.
constexpr s16 last_aimed_point = 221;

/// Values of Carrier::carrying_phase: the phases, in the order in which they run.
enum Phase : u8 {
    awaiting_start,   // until byte 0x800BFA55 reads 1
    on_path_a,        // until it reads 4
    placing,          // at the start of path B
    awaiting_path_b,  // until it reads 5
    aiming,           // on path B, aiming at each point
    on_path_b,        // to its end, where it stays
    phase_count,
};
constexpr Table<u32> phase_jump_table{0x801090E0};
constexpr u8 start_value = 1, leave_path_a_value = 4, path_b_value = 5;

/// The values of area_section with which it carries, and with which it stays where it is.
constexpr u8 carrying_value = 1, standing_value = 5;

constexpr s32 set_up_a1 = 18;
constexpr Cell<u32> set_up_word = resource_ptr_table[5], resource_word_6 = resource_ptr_table[6];
constexpr s32 carrying_argument = 3, standing_argument = 5;
constexpr s16 extent_80 = 140, extent_82 = 280, extent_84 = 136, extent_86 = 272;
constexpr s16 set_up_x = 80, set_up_y = 0, set_up_z = -80;
/// The flag byte +0x0B with area_section 5: bit 7 kept, bit 6 set, bits 0 to 5 cleared.
constexpr u8 kept_flag_bit = 0x80, set_up_flag_bit = 0x40;
/// The state that the main actor is put into at set-up.
constexpr s32 main_actor_set_up_state = 228;

/// The fixed offset from which, with the carrier's record, resident_80084470 derives the three values added to the
/// carrier's position.
constexpr s16 carry_offset_x = -5, carry_offset_y = -110, carry_offset_z = 0;

constexpr Ref<Carrier> self{s2};
constexpr Ref<PathPoint> at{t0};
constexpr Int point{v1};

/// Puts the carrier on the point of the path that `point` numbers, and moves the index on (before z, as the game
/// stores them).
void place_on_point(Address path) {
    at = path + u32(s32(point) * PathPoint::size);
    self->x() = at->x();
    self->y() = at->y();
    self->next_point() = s16(point + 1);
    self->z() = at->z();
}

/// The index read back, as the end test reads it.
bool past_end(s32 points) { return s32(self->next_point()) >= points; }

/// a0: the carrier. Its behaviour, once a frame.
Answer run_carrier() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Int main_state{s0}, current_section{v1}, phase{v1}, aimed_point{s1}, ended{v0};

    ROUTINE(0x8010F56C, 10) {
        frame.open();
        self = a0;
        main_state = self->main_state();
        if (main_state == Life::running) goto run;
        RUN(0x8010F594, 0x8010F5C0, section::pass_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(Life::set_up) goto set_up;
        WHEN(Life::end_state) goto call_8007A624;
        else goto leave;

        // Retried every frame until resident_800519E0 answers 0.
    set_up:
        BLOCK(0x8010F5C8, 7);
        CALL(resident_800519E0(self, set_up_a1, set_up_word, resident_800A43E8), 0x8010F5E4, 2);
        if (v0 != 0) goto leave;
        BLOCK(0x8010F5EC, 17);
        self->extents(0) = extent_80;
        self->extents(1) = extent_82;
        self->extents(2) = extent_84;
        self->extents(3) = extent_86;
        self->resource() = resource_word_6;
        self->main_state() = u8(main_state + 1);
        current_section = area_section;
        if (current_section == carrying_value) goto set_up_carrying;
        BLOCK(0x8010F630, 2);
        if (current_section == standing_value) goto set_up_standing;
        BLOCK(0x8010F638, 2);
        goto leave;

    set_up_carrying:
        BLOCK(0x8010F640, 6);
        self->next_point() = 0;
        CALL(resident_80077C40(self, resident_8001B354, carrying_argument), 0x8010F658, 5);
        CALL(resident_object_change_state(main_actor, main_actor_set_up_state, 0), 0x8010F66C, 8);
        self->x() = set_up_x;
        self->z() = set_up_z;
        self->y() = set_up_y;
        anchor_actor_ptr = self;
        goto leave;

    set_up_standing:
        BLOCK(0x8010F68C, 4);
        CALL(resident_80077C40(self, resident_8001B354, standing_argument), 0x8010F69C, 6);
        a1 = ref_position->x();
        a2 = ref_position->z();
        CALL(resident_800782B0(self + 0x2C, a1, a2), 0x8010F6B4, 6);
        self->heading() = s16(v0);
        self->flags_0B() = u8((self->flags_0B() & kept_flag_bit) | set_up_flag_bit);
        goto leave;

    run:
        BLOCK(0x8010F6CC, 5);
        if (progress_800BF841 == 0) goto call_8004190C;
        BLOCK(0x8010F6E0, 3);
        self->byte_01() = 1;
        CALL(resident_80077E7C(self), 0x8010F6EC, 2);
        goto leave;

    call_8004190C:
        BLOCK(0x8010F6F4, 2);
        CALL(resident_8004190C(self), 0x8010F6FC, 5);
        current_section = area_section;
        if (current_section == carrying_value) goto carrying;
        BLOCK(0x8010F710, 2);
        if (current_section != standing_value) goto call_800518FC;
        BLOCK(0x8010F718, 2);
        v0 = 1;
        goto set_byte_1;

    carrying:
        BLOCK(0x8010F720, 5);
        phase = self->carrying_phase();
        if (word(phase) >= phase_count) goto beyond_phases;
        BLOCK(0x8010F734, 7);
        JUMP(phase_jump_table[phase])
        CASE(0x8010F750, 5) {
            if (progress_800BFA55 != start_value) goto carry;
            BLOCK(0x8010F764, 8);
            self->carrying_phase() = u8(self->carrying_phase() + 1);
            point = self->next_point();
            if (point == path_ended) goto carry;
            BLOCK(0x8010F784, 18);
            place_on_point(path_a);
            ended = u32(past_end(path_a_points));
            goto end_of_step;
        }
        CASE(0x8010F7CC, 5) {
            point = self->next_point();
            if (point == path_ended) goto leave_path_a;
            BLOCK(0x8010F7E0, 19);
            place_on_point(path_a);
            if (!past_end(path_a_points)) goto leave_path_a;
            BLOCK(0x8010F82C, 1);
            self->next_point() = path_ended;
        leave_path_a:
            JOIN(0x8010F830, 5);
            if (progress_800BFA55 != leave_path_a_value) goto carry;
            BLOCK(0x8010F844, 3);
            self->next_point() = 0;
            goto next_phase;
        }
        CASE(0x8010F850, 13) {
            // It aims at the very point that it now stands on.
            at = path_b;
            a1 = at->x();
            self->x() = s16(a1);
            self->y() = at->y();
            a2 = at->z();
            self->z() = s16(a2);
            CALL(resident_800782B0(self + 0x2C, a1, a2), 0x8010F884, 5);
            self->heading() = s16(v0);
            self->carrying_phase() = u8(self->carrying_phase() + 1);
            goto carry;
        }
        CASE(0x8010F898, 5) {
            if (progress_800BFA55 != path_b_value) goto carry;
            BLOCK(0x8010F8AC, 1);
            // Also where path A is left.
        next_phase:
            JOIN(0x8010F8B0, 4);
            self->carrying_phase() = u8(self->carrying_phase() + 1);
            goto carry;
        }
        CASE(0x8010F8C0, 11) {
            aimed_point = self->next_point();
            at = path_b + u32(s32(aimed_point) * PathPoint::size);
            a1 = at->x();
            a2 = at->z();
            CALL(resident_800782B0(self + 0x2C, a1, a2), 0x8010F8EC, 5);
            self->heading() = s16(v0);
            if (s32(aimed_point) < last_aimed_point) goto follow_path_b;
            BLOCK(0x8010F900, 4);
            self->carrying_phase() = u8(self->carrying_phase() + 1);
        }
        ALSO(0x8010F910);
        END_JUMP_WITH_WORD

    follow_path_b:
        JOIN(0x8010F910, 5);
        point = self->next_point();
        if (point == path_ended) goto carry;
        BLOCK(0x8010F924, 17);
        place_on_point(path_b);
        ended = u32(past_end(path_b_points));
        // Both paths end here.
    end_of_step:
        JOIN(0x8010F968, 2);
        if (ended == 0) goto carry;
        BLOCK(0x8010F970, 1);
        self->next_point() = path_ended;
    beyond_phases:
        JOIN(0x8010F974, 1);

        // The main actor and ref_position take the carrier's position plus what resident_80084470 derived,
        // and its heading; each half is read from the carrier before the derived one.
    carry:
        JOIN(0x8010F978, 11);
        scratch_1F8000C0->x() = carry_offset_x;
        scratch_1F8000C0->y() = carry_offset_y;
        scratch_1F8000C0->z() = carry_offset_z;
        CALL(resident_80084470(self->orientation(), scratch_1F8000C0, offset_results), 0x8010F9A4, 26);
        {
            const u16 own = u16(self->x());
            const u16 x = u16(own + u16(offset_results->x()));
            main_actor->x() = s16(x);
            ref_position->x() = s16(x);
        }
        {
            const u16 own = u16(self->y());
            const u16 y = u16(own + u16(offset_results->y()));
            main_actor->y() = s16(y);
            ref_position->y() = s16(y);
        }
        {
            const u16 own = u16(self->z());
            const u16 z = u16(own + u16(offset_results->z()));
            main_actor->z() = s16(z);
            ref_position->z() = s16(z);
        }
        main_actor->heading() = self->heading();
        v0 = 1;
    set_byte_1:
        JOIN(0x8010FA0C, 1);
        self->byte_01() = u8(v0);
        JOIN(0x8010FA10, 2);
        CALL(resident_80077E7C(self), 0x8010FA18);
    call_800518FC:
        BLOCK(0x8010FA18, 2);
        CALL(resident_800518FC(self), 0x8010FA20, 2);
        goto leave;

    call_8007A624:
        BLOCK(0x8010FA28, 2);
        CALL(resident_8007A624(self), 0x8010FA30);

    leave:
        BLOCK(0x8010FA30, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_k::path_carrier

BODY(stage_k, func_8010F56C, stage_k::path_carrier::run_carrier());
