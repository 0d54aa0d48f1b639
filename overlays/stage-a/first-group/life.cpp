// The driver of the first handler group: set-up, the handler that the selector +0x5E names, and release.
#include "game/compare_tree.h"
#include "game/stage-a/routines.h"
#include "overlays/stage-a/first-group/first_group.h"

using namespace first_group;

namespace {

enum Variant { variant_0, variant_1, set_up_ended };

constexpr int set_up_word = 18, resource_word = 20, variant_0_count = 11, variant_1_count = 12, id_11 = 11;
constexpr int kind_value = 9, start_heading = 2350;

constexpr Routine run_handler_0{0x801310D8}, run_handler_1{0x80131BC4}, run_handler_2{0x801320B4};

constexpr Ref<FirstGroupObject> self{s0};

Call call_800519E0(int count) {
    return resident_800519E0(self, count, resource_ptr_table[set_up_word], part_table_8014168C);
}

/// Fails while too few part records are free.
Answer build_parts() {
    constexpr Int variant{v1}, refused{v0}, height{v0};

    SECTION(0x8013227C) {
        BLOCK(0x8013227C, 4);
        variant = self->variant();
        PASS(0x8013228C, 2, variant != variant_0);
        SELECT(variant)
        WHEN(variant_0) {
            BLOCK(0x8013229C, 6);
            CALL(call_800519E0(variant_0_count), 0x801322B4, 2);
            if (refused) return done(false);
            BLOCK(0x801322BC, 6);
            self->reach() = 170, self->half_82() = 340, self->half_84() = 340, height = 940;
        }
        WHEN(variant_1) {
            BLOCK(0x801322D4, 5);
            CALL(call_800519E0(variant_1_count), 0x801322E8, 2);
            if (refused) return done(false);
            BLOCK(0x801322F0, 8);
            CALL(resident_80051B04(self->part(self->second_part_count() - 1), set_up_word, id_11), 0x80132310, 6);
            self->reach() = 150, self->half_82() = 300, self->half_84() = 300, height = 900;
        }
        else {
            BLOCK(0x80132294, 2);
            return done(true);
        }
        JOIN(0x80132328, 3);
        self->half_86() = height;
        return done(true);
    }
}

Answer finish_set_up() {
    constexpr Int variant{v1};

    SECTION(0x80132334) {
        JOIN(0x80132334, 7);
        self->resource() = resource_ptr_table[resource_word];
        CALL(resident_object_set_state_table(self, state_table_80148E68, common_table_800A3D18), 0x80132350, 5);
        self->byte_7B() = 0;
        CALL(resident_80041718(self, 0, 0), 0x80132364, 11);
        variant = self->variant();
        self->flags() = kind_value;
        self->heading() = start_heading;
        self->trigger_byte() = 0;
        self->byte_29() = 0;
        self->half_58() = 0;
        self->half_54() = 0;
        if (variant == variant_1) {
            BLOCK(0x80132390, 5);
            if (progress_800BF8E2 == progress_255) {
                BLOCK(0x801323A4, 2);
                self->selector() = handler_2;
            } else {
                BLOCK(0x801323AC, 2);
                self->selector() = handler_1;
            }
        } else {
            BLOCK(0x801323B4, 1);
            self->selector() = handler_0;
        }
        JOIN(0x801323B8, 6);
        self->variant() = set_up_ended;
        ++self->main_state();
        return done();
    }
}

Answer run_selected_handler() {
    constexpr Int selected{v1};

    SECTION(0x801323D0) {
        BLOCK(0x801323D0, 4);
        selected = self->selector();
        RUN(0x801323E0, 0x80132400, section::pass_short_tree_of_three(selected));
        SELECT(selected)
        WHEN(handler_0) {
            BLOCK(0x80132408, 2);
            CALL(run_handler_0(self), 0x80132410, 2);
        }
        WHEN(handler_1) {
            BLOCK(0x80132418, 2);
            CALL(run_handler_1(self), 0x80132420, 2);
        }
        WHEN(handler_2) {
            BLOCK(0x80132428, 2);
            CALL(run_handler_2(self), 0x80132430);
        }
        BLOCK(0x80132430, 4);
        if (self->enable_flag()) {
            BLOCK(0x80132440, 2);
            CALL(resident_800518FC(self), 0x80132448);
        }
        BLOCK(0x80132448, 2);
        self->trigger_byte() = 0;
        return done();
    }
}

Answer first_group_driver() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int life{v1};

    STORES(0x8013222C, 0x80132234, 0x801322BC, 0x801322C4, 0x801322C8, 0x80132314, 0x8013231C, 0x80132320, 0x80132328,
           0x8013234C, 0x80132360, 0x8013236C, 0x80132374, 0x8013237C, 0x80132380, 0x80132384, 0x8013238C, 0x801323A8,
           0x801323B0, 0x801323B4, 0x801323C0, 0x801323CC, 0x8013244C);
    ROUTINE(0x80132228, 8) {
        frame.open();
        self = a0;
        life = self->main_state();
        RUN(0x80132248, 0x80132274, section::pass_tree_of_four(life));
        SELECT(life)
        WHEN(Life::set_up) {
            RUN(0x8013227C, 0x80132328, build_parts());
            if (passed()) RUN(0x80132334, 0x801323B8, finish_set_up());
        }
        WHEN(Life::running) RUN(0x801323D0, 0x80132448, run_selected_handler());
        WHEN(Life::ending) {
            BLOCK(0x80132450, 2);
            CALL(resident_8007A624(self), 0x80132458);
        }
        BLOCK(0x80132458, 4);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_80132228, first_group_driver());
