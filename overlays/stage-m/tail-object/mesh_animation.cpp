// The tail object's mesh animations: each run shows one frame of the animation that the object's byte +7 selects by
// rewriting the linked part's mesh from that frame's vertices, then counts the frame and applies the animation's end
// rule. The held animations end on their last frame, one goes back to selector 0 and one moves the selector on.
#include "overlays/stage-m/tail-object/tail_object.h"

namespace stage_m::tail_object {
namespace {

constexpr u8 case_table_entries = 10;
/// The case of each selector, in overlay data.
constexpr Table<u32> animation_case_table{0x80109208};
/// The mesh frame tables: a word per frame, the address of the frame's vertices. Two case bodies share 0x8011F9C0.
constexpr Address frames_8011D128 = 0x8011D128, frames_8011DEBC = 0x8011DEBC, frames_8011F9C0 = 0x8011F9C0,
                  frames_80123EE0 = 0x80123EE0, frames_80122A04 = 0x80122A04, frames_80123DA0 = 0x80123DA0;
/// The selector at which the case at 0x801150B8 holds its last frame instead of moving on.
constexpr u8 holding_selector = 8;

/// (mesh, frame's vertices): writes the frame's vertex coordinates into the mesh.
constexpr Routine rewrite_triangle_list{0x80114DE8};

constexpr Ref<TailObject> self{s0};

/// The arguments of the rewrite: the linked part's mesh, and the frame that the counter names in the table.
void point_at_frame(Address frames) {
    v0 = self->linked_part();
    a0 = v0.as<Part>()->mesh();
    a1 = Table<u32>{frames}[s16(self->frame_counter())];
}

/// Counts the frame; true while the counter has not passed the animation's last frame.
bool counted_within(s16 last_frame) {
    v0 = u16(self->frame_counter()) + 1;
    self->frame_counter() = v0;
    return s16(v0) <= last_frame;
}

/// a0: the tail object. v0 = 1 when the animation has run past its last frame in this run, else 0.
Answer step_mesh_animation() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int held_frame{v0};

    ROUTINE(0x80114ECC, 9) {
        frame.open();
        self = a0;
        v1 = self->animation_selector();
        if (u32(v1) >= case_table_entries) goto not_ended;
        BLOCK(0x80114EF0, 7);
        JUMP(animation_case_table[v1], v0)
        CASE(0x80114F0C, 10) {
            point_at_frame(frames_8011D128);
            CALL(rewrite_triangle_list(a0, a1), 0x80114F34, 9);
            if (counted_within(7)) goto not_ended;
            BLOCK(0x80114F58, 2);
            held_frame = 7;
            goto hold;
        }
        CASE(0x80114F60, 10) {
            point_at_frame(frames_8011DEBC);
            CALL(rewrite_triangle_list(a0, a1), 0x80114F88, 9);
            if (counted_within(6)) goto not_ended;
            BLOCK(0x80114FAC, 4);
            self->frame_counter() = 0;
            self->animation_selector() = 0;
            goto ended;
        }
        CASE(0x80114FBC, 10) {
            point_at_frame(frames_8011F9C0);
            CALL(rewrite_triangle_list(a0, a1), 0x80114FE4, 9);
            if (counted_within(5)) goto not_ended;
            BLOCK(0x80115008, 2);
            held_frame = 5;
            goto hold;
        }
        CASE(0x80115010, 10) {
            point_at_frame(frames_8011F9C0);
            CALL(rewrite_triangle_list(a0, a1), 0x80115038, 9);
            if (counted_within(13)) goto not_ended;
            BLOCK(0x8011505C, 2);
            held_frame = 13;
            goto hold;
        }
        CASE(0x80115064, 10) {
            point_at_frame(frames_80123EE0);
            CALL(rewrite_triangle_list(a0, a1), 0x8011508C, 9);
            if (counted_within(5)) goto not_ended;
            BLOCK(0x801150B0, 2);
            held_frame = 5;
            goto hold;
        }
        // Past its last frame this case moves the selector on, except under selector 8, where it holds.
        CASE(0x801150B8, 10) {
            point_at_frame(frames_80122A04);
            CALL(rewrite_triangle_list(a0, a1), 0x801150E0, 9);
            if (counted_within(24)) goto not_ended;
            BLOCK(0x80115104, 4);
            v1 = self->animation_selector();
            held_frame = 24;
            if (v1 == holding_selector) goto hold;
            BLOCK(0x80115114, 5);
            self->frame_counter() = 0;
            self->animation_selector() = v1 + 1;
            goto not_ended;
        }
        CASE(0x80115128, 10) {
            point_at_frame(frames_80123DA0);
            CALL(rewrite_triangle_list(a0, a1), 0x80115150, 9);
            if (counted_within(9)) goto not_ended;
            held_frame = 9;
        }
        ALSO(0x80115180);
        END_JUMP

    hold:
        BLOCK(0x80115174, 1);
        self->frame_counter() = held_frame;
    ended:
        JOIN(0x80115178, 2);
        v0 = 1;
        goto back;
    not_ended:
        BLOCK(0x80115180, 1);
        v0 = 0;
    back:
        JOIN(0x80115184, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_m::tail_object

BODY(stage_m, func_80114ECC, stage_m::tail_object::step_mesh_animation());
