// The kind-1 parent: it waits until two progress bytes, its flag byte +0x2B and the scratchpad byte 0x1F800207 all
// allow, then calls two resident routines, one of them with a table of the overlay's data, arms its countdown byte,
// runs until that byte reads 255, and waits again.
#include "overlays/stage-d/three-child-parent/parent.h"

namespace stage_d::three_child_parent {
namespace {

enum Mode1 : u8 { waiting, active };  // of the kind-1 routine's mode byte +0x05

constexpr u8 wanted_817 = 2, wanted_scratch_byte = 42, activation_flag_byte = 3;
constexpr u8 byte_7A_otherwise = 37, byte_7A_while_8CD_is_255 = 38;
constexpr Address table_80148884 = 0x80148884;

constexpr Ref<Parent> self{s0};
constexpr Int mode{v1};

Answer kind_1_routine() {
    constexpr Frame frame{24, 16, s0, ra};

    ROUTINE(0x8011A804, 8) {
        frame.open();
        self = a0;
        mode = self->mode();
        if (mode == waiting) goto waiting;
        BLOCK(0x8011A824, 2);
        if (mode == active) goto active;
        BLOCK(0x8011A82C, 2);
        goto tail;

    waiting:
        BLOCK(0x8011A834, 6);
        if (!progress_800BF816) goto tail;
        BLOCK(0x8011A84C, 4);
        if (progress_800BF817 != wanted_817) goto tail;
        BLOCK(0x8011A85C, 3);
        self->byte_01() = 1;
        CALL(resident_80077E7C(self), 0x8011A868, 4);
        if (self->flag_byte() != activation_flag_byte) goto tail;
        BLOCK(0x8011A878, 4);
        if (scratch_1F800207 != wanted_scratch_byte) goto tail;
        BLOCK(0x8011A888, 3);
        CALL(resident_80042354(1, 1), 0x8011A894, 5);
        if (progress_800BF8CD == 255) {
            BLOCK(0x8011A8A8, 1);
            v0 = byte_7A_while_8CD_is_255;
        } else {
            v0 = byte_7A_otherwise;
        }
        JOIN(0x8011A8AC, 5);
        self->byte_7A() = v0;
        CALL(resident_80040D68(self, table_80148884), 0x8011A8C0, 7);
        self->countdown_byte() = 2;
        self->byte_06() = 0;
        ++self->mode();
        goto tail;

    active:
        BLOCK(0x8011A8DC, 2);
        self->byte_01() = mode;
        CALL(resident_80077E7C(self), 0x8011A8E4, 2);
        CALL(resident_80041098(self), 0x8011A8EC, 4);
        if (self->countdown_byte() == value_255) {
            BLOCK(0x8011A8FC, 1);
            self->mode() = waiting;
        }

    tail:
        JOIN(0x8011A900, 4);
        if (self->byte_01()) {
            BLOCK(0x8011A910, 2);
            CALL(resident_8004190C(self), 0x8011A918);
        }
        BLOCK(0x8011A918, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::three_child_parent

BODY(stage_d, func_8011A804, stage_d::three_child_parent::kind_1_routine());
