// The dropping actor: it waits until its parent's mode is 0, links itself to the parent's current anchor record,
// places itself at the anchor's position with 240 added to y, and falls until a resident ground test reports.
#include "game/compare_tree.h"
#include "game/stage-d/routines.h"
#include "overlays/stage-d/anchored-actors/anchored_actors.h"

namespace anchored_actors {
namespace {

struct DroppingActor : Actor {
    FIELD(Ptr<AnchorRecord>, anchor, 0x10)  // the parent in states 0 and 1; the anchor record from state 2 on
    FIELD(s16, table_index, 0x40)           // index into the byte table byte_table_801485F0, which gives +0x2A
    FIELD(u8, mode_seen, 0x47)              // the parent's mode as seen in state 0
    FIELD(u16, vertical_acceleration, 0x50)
};

enum State { copy_mode, waiting, dropping };
enum Drop { drop_set_up, fall, after_ground_test };

constexpr u8 drop_mode = 0;
constexpr s16 drop_vertical_speed = 4096, drop_acceleration = 512;

constexpr Ref<DroppingActor> self{s0};

Answer dropping_actor() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int state{v1}, drop{v1};
    constexpr Ref<AnchorParent> parent{v1};
    constexpr Ref<AnchorRecord> anchor{a0};

    ROUTINE(0x80118DB0, 8) {
        frame.open();
        self = a0;
        state = self->state();
        a1 = 1;
        RUN(0x80118DD0, 0x80118DF0, section::pass_short_tree_of_three(state));
        SELECT(state)
        WHEN(copy_mode) {
            BLOCK(0x80118DF8, 5);
            parent = self->parent();
            self->state() = a1;
            self->mode_seen() = parent->mode();
        }
        WHEN(waiting) {
            BLOCK(0x80118E0C, 6);
            parent = self->parent();
            if (parent->mode() == drop_mode) {
                BLOCK(0x80118E24, 9);
                self->state() = dropping;
                self->kind_active_byte() = a1;
                self->anchor() = parent->anchor_record(parent->current_anchor_index());
            }
        }
        WHEN(dropping) {
            BLOCK(0x80118E48, 4);
            drop = self->sub_state();
            anchor = self->anchor();
            if (drop == fall) {
                BLOCK(0x80118EBC, 11);
                a0 = self;
                a1 = self->vertical_speed() << 8;
                v0 = self->fine_y();
                v1 = u16(self->vertical_speed());
                a2 = self->vertical_acceleration();
                self->fine_y() = v0 += a1;
                self->vertical_speed() = v1 += a2;
                CALL(resident_8004766C(self, a1, a2), 0x80118EE8, 8);
                CALL(resident_80049250(self, 0, s16(self->half_86() - self->half_84())), 0x80118F08, 2);
                if (v0 != 0) {
                    BLOCK(0x80118F10, 4);
                    ++self->sub_state();
                }
            } else {
                BLOCK(0x80118E58, 2);
                if (s32(drop) < 2) {
                    BLOCK(0x80118E60, 2);
                    v0 = 0x80150000;
                    if (drop == drop_set_up) {
                        BLOCK(0x80118E68, 21);
                        v1 = self->table_index();  // read before the sub-state is stored
                        self->sub_state() = a1;
                        self->byte_2A() = byte_table_801485F0[s16(v1)];
                        self->x() = u16(anchor->x());
                        self->y() = u16(anchor->y()) + drop_y_offset;
                        v1 = u16(anchor->z());  // read before the speeds are stored, stored last
                        self->vertical_speed() = drop_vertical_speed;
                        self->vertical_acceleration() = drop_acceleration;
                        self->z() = v1;
                    }
                }
            }
            JOIN(0x80118F20, 2);
            CALL(resident_8007778C(self), 0x80118F28);
        }
        BLOCK(0x80118F28, 4);
        if (self->byte_01() != 0) {
            BLOCK(0x80118F38, 2);
            CALL(resident_80077B5C(self), 0x80118F40);
        }
        BLOCK(0x80118F40, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace anchored_actors

BODY(stage_d, func_80118DB0, anchored_actors::dropping_actor());
