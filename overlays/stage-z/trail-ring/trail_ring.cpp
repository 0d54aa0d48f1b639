// The trail's behaviour: it lays a point down each frame from one of four fixed paths, with a random vertical jitter,
// and once the path is done it clears the ring a point a frame and ends.
#include "game/compare_tree.h"
#include "overlays/stage-z/trail-ring/trail.h"

namespace trail {
namespace {

/// Four paths of sixteen rows; the trail reads rows 2 to 15.
struct PathRow : Record {
    static constexpr u32 size = 8;
    FIELD(s16, x, 0)
    FIELD(s16, y, 2)
    FIELD(s16, z, 4)
};

constexpr Array<PathRow> trail_path_table{0x80140070};
constexpr s32 path_rows = 16, path_count_mask = 3;
constexpr s32 row_step = 2, clearing_from = 16, ending_at = 23;  // a trail_step of 16 to 22 clears an entry
constexpr s32 jitter_mask = 0xFF, jitter_offset = 178, laid_brightness = 128;

constexpr Ref<Trail> self{s0};
constexpr Ref<TrailPoint> point{s1}, next{s3};
constexpr Ref<PathRow> row{s2};
constexpr Cursor<TrailPoint> clearing{v1};
constexpr Int main_state{v1}, random{v0}, left{a0}, index{v0}, step{v1};

void clear_point(Ptr<TrailPoint> at) {
    at->x() = 0;
    at->y() = 0;
    at->z() = 0;
}

/// Takes the slot in hand and moves the ring's cursor on.
void take_slot() {
    point = self->trail_ring(self->trail_index());
    index = self->trail_index() + 1;
}

void lay_point() {
    point->x() = row->x();
    point->y() = row->y() + (random & jitter_mask) - jitter_offset;
    point->brightness() = laid_brightness;
    point->z() = row->z();
    next->x() = 0;  // the oldest point: the ring opens between it and the newest
}

Answer trail_ring_behaviour() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};

    ROUTINE(0x80137D6C, 12) {
        frame.open();
        self = a0;
        main_state = self->main_state();
        RUN(0x80137D9C, 0x80137DC4, section::pass_long_merged_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(Life::set_up) {
            BLOCK(0x80137DCC, 2);
            CALL(resident_rand(), 0x80137DD4, 4);
            self->trail_variant() = random & path_count_mask;
            clearing = self->trail_ring().address;
            left = ring_length;
            do {
                JOIN(0x80137DE4, 7);
                clear_point(clearing.get());
                ++clearing;
            } while (--left != 0);
            BLOCK(0x80137E00, 3);
            self->main_state() = Life::running;
            CALL(resident_rand(), 0x80137E0C, 3);
            self->trail_step() = random & 1;
            self->trail_index() = 0;
        }
        WHEN(Life::running) {
        }
        WHEN(Life::end, Life::end_3) goto hand_over;
        else goto done;

        JOIN(0x80137E18, 8);
        take_slot();
        if (index == ring_length) {
            BLOCK(0x80137E38, 1);
            index = 0;
        }
        JOIN(0x80137E3C, 8);
        self->trail_index() = index;
        next = self->trail_ring(index);
        step = self->trail_step() + row_step;
        self->trail_step() = step;
        if (u8(step) >= ending_at) {
            BLOCK(0x80137E5C, 3);
            self->main_state() = Life::end;
            goto done;
        }
        BLOCK(0x80137E68, 2);
        if (u8(step) >= clearing_from) {
            BLOCK(0x80137E70, 4);
            clear_point(point);
            goto mark_frame;
        }
        BLOCK(0x80137E80, 10);
        row = trail_path_table[self->trail_variant() * path_rows + u8(step)];
        CALL(resident_rand(), 0x80137EA8, 12);
        lay_point();
    mark_frame:
        JOIN(0x80137ED8, 3);
        self->frame_flag() = 1;
        goto done;

    hand_over:
        BLOCK(0x80137EE4, 2);
        CALL(resident_8007A624(self), 0x80137EEC);
    done:
        BLOCK(0x80137EEC, 8);
        return frame.ret();
    }
}

}  // namespace
}  // namespace trail

BODY(stage_z, func_80137D6C, trail::trail_ring_behaviour());
