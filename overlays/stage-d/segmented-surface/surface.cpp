// The segmented surface's life: it lays out its ten parts, arrives (or is put straight into its final place when
// the arrival has already happened), then rests and bobs while it is visible.
#include "game/game.h"
#include "game/stage-d/routines.h"
#include "game/stage-d/segmented_surface.h"
#include "game/stage_objects.h"

namespace stage_d::segmented_surface {
namespace {

/// The surface's own fields. The eight halves from +0x60 are written once at set-up, and no routine here reads them.
struct Surface : SegmentedSurface {
    FIELD(u8, sub_state_05, 0x05)     // within main state 1
    FIELD(u8, step_06, 0x06)          // of the arrival sequence and of the bobbing
    FIELD(u8, parts_allocated, 0x09)  // the number of parts allocated
    TABLE(u16, halves_60, 0x60)
};

/// The zero word that the set-up writes over a part's x and y offsets.
struct SurfacePart : Part {
    FIELD(u32, offset_xy, 0x00)
};

/// The set-up loop walks the record four bytes a part, and finds the part's link at the same offset each time.
struct PartSlot : Record {
    static constexpr u32 size = 4;
    FIELD(Ptr<SurfacePart>, part, 0xC0)
};
/// The laid-out angles, two bytes a part.
struct AngleSlot : Record {
    static constexpr u32 size = 2;
    FIELD(u16, angle, 0)
};

/// Values of Surface::sub_state_05 in main state 1.
enum Run : u8 { placing, arriving, resting };

// The steps of the surface's "arrival sequence" (timed_move_sequence) and of its "resting bounce" (hop).
constexpr Routine timed_move_sequence{0x801344AC}, hop{0x801347E4};

constexpr Table<u16> laid_out_angles{0x8014A758};
constexpr u16 halves_60_values[] = {15, 0x3BBF, 0x70F0, 0x70F8, 0x88F0, 0x88F8, 40, 0};
constexpr s16 part_z_offset = 135, start_y_offset = 1979, start_z_offset = -1048;
constexpr s16 final_x = 0x3845, final_y = -1940, final_z = 0x1176;
constexpr u8 arrival_done = 15;
constexpr u8 part_call_a1 = 12, part_call_a2_base = 52, resident_8004CC64_part = 5;

/// Values of the main actor's byte +0x2A with which the surface counts as visible: while it arrives, and while it
/// rests.
constexpr u8 first_visible_2A = 14, arrival_2A_count = 5, resting_2A_count = 6, resting_2A_37 = 37;
constexpr s32 call_779D0_a1 = 0, call_779D0_a2 = -400, call_779D0_a3 = 600;

/// The five records linked to single parts: spawn kind and index, and the part that each is linked to.
struct LinkedRecord {
    u8 kind, index, part;
};
constexpr LinkedRecord linked_records[] = {{1, 0, 2}, {1, 1, 6}, {4, 2, 1}, {4, 3, 3}, {4, 4, 4}};

constexpr Ref<Surface> self{s1};
constexpr Ref<MainActor> main{s2};
constexpr Int state{s0}, index{s2};
constexpr Ref<SurfacePart> part{v1};
constexpr Cursor<PartSlot> part_slot{s0};
constexpr Cursor<AngleSlot> angle_slot{s3};

/// A record that the spawner made, as the surface links it: +0x14 the surface, +0x10 a part.
struct SurfaceLinked : Actor {
    FIELD(Ptr<Part>, linked_part, 0x10)
    FIELD(Ptr<Actor>, surface, 0x14)
};

/// Links a record that the spawner made to the surface and to its part. The spawner makes none when the
/// record's progress bit is set or no record is free; the game wrote the two links through address 0 then, into low
/// memory, which is left alone here.

void link_to_part(u8 part_index) {
    const Ref<SurfaceLinked> linked{v0};
    if (linked == 0) return;
    linked->surface() = self;
    linked->linked_part() = self->part(part_index);
}

Answer surface() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};

    ROUTINE(0x80134FD8, 11) {
        frame.open();
        self = a0;
        state = self->main_state();
        if (state == Life::running) goto run;
        BLOCK(0x80135004, 3);
        if (s32(state) < 2) goto set_up;
        BLOCK(0x80135010, 4);
        if (state == Life::state_3) goto state_3;
        goto back;

    set_up:
        BLOCK(0x80135020, 6);
        if (object_stack_count < surface_parts) {
            BLOCK(0x80135038, 2);
            self->main_state() = Life::state_3;
            goto back;
        }
        BLOCK(0x80135040, 20);
        self->part_count() = surface_parts;
        self->parts_allocated() = surface_parts;
        self->byte_0B() = 1;
        self->byte_0D() = 0;
        self->main_state() = Life::running;
        index = 0;
        part_slot = self;
        angle_slot = laid_out_angles.address;
    lay_out_part:
        JOIN(0x80135090, 4);
        CALL(resident_8007AAE8(), 0x801350A0, 9);
        part_slot->part() = v0;
        part = v0;
        part->preceding_part_index() = index - 1;
        part->offset_xy() = 0;
        if (index == 0) {
            BLOCK(0x801350C4, 2);
            part->offset_z() = 0;
        } else {
            BLOCK(0x801350CC, 1);
            part->offset_z() = part_z_offset;
        }
        JOIN(0x801350D0, 13);
        part->angle_08() = angle_slot->angle();
        part->angle_0A() = 0;
        part->angle_0C() = 0;
        CALL(resident_80051B04(part, part_call_a1, index + part_call_a2_base), 0x80135104, 8);
        index = index + 1;
        ++part_slot;
        ++angle_slot;
        if (s32(index) < s32(self->part_count())) goto lay_out_part;
        BLOCK(0x80135124, 26);
        self->part_count() = surface_segments;
        for (u32 i = 0; i < 8; ++i) self->halves_60(i) = halves_60_values[i];
        self->y() = self->y() + start_y_offset;
        self->z() = self->z() + start_z_offset;
        goto back;

    run:
        BLOCK(0x8013518C, 6);
        main = main_actor;
        v1 = self->sub_state_05();
        if (v1 == state) goto arrive;
        BLOCK(0x801351A4, 3);
        if (s32(v1) < 2) goto place;
        BLOCK(0x801351B0, 4);
        if (v1 == resting) goto rest;
        goto back;

    place:
        BLOCK(0x801351C0, 5);
        if (progress_800BF9DD < arrival_done) {
            BLOCK(0x801351D4, 2);
            self->sub_state_05() = arriving;
            goto draw_once;
        }
        BLOCK(0x801351DC, 14);
        self->sub_state_05() = resting;
        self->x() = final_x;
        self->y() = final_y;
        self->kind_active_byte() = 1;
        self->z() = final_z;
        v1 = 0;
        if (self->part_count() == 0) goto draw_once;
    turn_part:
        BLOCK(0x80135214, 8);
        self->part(v1)->angle_08() = surface_final_angles[v1];
        v1 = v1 + 1;
        if (s32(v1) < s32(self->part_count())) goto turn_part;
    draw_once:
        BLOCK(0x80135234, 6);
        self->part_count() = self->part_count() + 1;
        CALL(resident_800517F8(self), 0x8013524C, 7);
        self->part_count() = self->part_count() - 1;
        CALL(spawn_flag_gated_actor(self, linked_records[0].kind, linked_records[0].index), 0x80135268, 8);
        link_to_part(linked_records[0].part);
        CALL(spawn_flag_gated_actor(self, linked_records[1].kind, linked_records[1].index), 0x80135288, 8);
        link_to_part(linked_records[1].part);
        CALL(spawn_flag_gated_actor(self, linked_records[2].kind, linked_records[2].index), 0x801352A8, 8);
        link_to_part(linked_records[2].part);
        CALL(spawn_flag_gated_actor(self, linked_records[3].kind, linked_records[3].index), 0x801352C8, 8);
        link_to_part(linked_records[3].part);
        CALL(spawn_flag_gated_actor(self, linked_records[4].kind, linked_records[4].index), 0x801352E8, 7);
        link_to_part(linked_records[4].part);
        a2 = linked_records[4].index;  // the resident routine finds these as the last spawn left them
        a3 = v0;
        CALL(resident_8004CC64(self->part(resident_8004CC64_part), part_call_a1), 0x80135304, 2);
        goto back;

    arrive:
        BLOCK(0x8013530C, 2);
        CALL(timed_move_sequence(self), 0x80135314, 4);
        if (self->step_06() != 0) goto visible_arriving;
        BLOCK(0x80135324, 6);
        v0 = u32(main->byte_2A()) - first_visible_2A;
        if (u32(v0) < arrival_2A_count) goto visible_arriving;
        BLOCK(0x8013533C, 4);
        CALL(resident_800779D0(self, call_779D0_a1, call_779D0_a2, call_779D0_a3), 0x8013534C, 2);
        goto arrival_visibility_set;
    visible_arriving:
        BLOCK(0x80135354, 3);
        self->visible() = state;
        CALL(resident_80077EBC(self), 0x80135360);
    arrival_visibility_set:
        BLOCK(0x80135360, 4);
        if (self->visible() != 0) goto draw;
        BLOCK(0x80135370, 2);
        goto back;

    rest:
        BLOCK(0x80135378, 4);
        v1 = main->byte_2A();
        v0 = v1 - first_visible_2A;
        if (v1 == resting_2A_37) goto visible_resting;
        BLOCK(0x80135388, 3);
        if (!(u32(v0) < resting_2A_count)) goto call_8007778C;
    visible_resting:
        BLOCK(0x80135394, 3);
        self->visible() = state;
        CALL(resident_80077EBC(self), 0x801353A0, 2);
        goto rest_visibility_set;
    call_8007778C:
        BLOCK(0x801353A8, 2);
        CALL(resident_8007778C(self), 0x801353B0);
    rest_visibility_set:
        BLOCK(0x801353B0, 6);
        if (self->visible() == 0) goto back;
        CALL(hop(self), 0x801353C8);
    draw:
        BLOCK(0x801353C8, 5);
        self->part_count() = self->part_count() + 1;
        CALL(resident_800517F8(self), 0x801353DC, 5);
        self->part_count() = self->part_count() - 1;
        goto back;

    state_3:
        BLOCK(0x801353F0, 2);
        CALL(resident_8007A624(self), 0x801353F8);
    back:
        BLOCK(0x801353F8, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::segmented_surface

BODY(stage_d, func_80134FD8, stage_d::segmented_surface::surface());
