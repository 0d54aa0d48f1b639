// An object of stage G that waits until resident_8007778C answers nonzero and its trigger byte is set, then installs
// the state table at 0x800A3CD0 and a second table one after the other before it waits again. Once progress byte
// 0x800BFA03 reads 3 or more the object ends.
#include "game/compare_tree.h"
#include "game/progress.h"
#include "game/resources.h"
#include "game/services.h"
#include "game/stage_objects.h"

namespace stage_g::triggered_table_object {
namespace {

struct TriggeredTableObject : Actor {
    // Actor::step_byte_05, the step byte: the step of lifecycle 1, a Step
    FIELD(u8, sub_step, 0x06)  // the sub-step of step 1: a SubStep
};

enum Lifecycle : u8 { setting_up, running, idle, ending };
enum Step : u8 { waiting, active };
/// The sub-step of `active`: 0 after the first table is installed, 1 after the second.
enum SubStep : u8 { first_table, second_table };

constexpr s32 set_up_a1 = 12, set_up_a2 = 58;  // for resident_80051B70
constexpr u8 progress_end = 3;                 // progress_800BFA03 at this or above ends the object
constexpr u8 table_installed = 2, awaited_status = 255;
constexpr Address second_table_address{0x8012A1C8};

/// The lifecycle driver that the game runs once a frame for the object.
Answer driver() {
    constexpr Frame frame{32, 16, s0, ra, s1};
    constexpr Ref<TriggeredTableObject> self{s0}, saved_self{s1};
    constexpr Int life{v1}, step{v0}, one{s1};

    STORES(0x8011B908, 0x8011B910, 0x8011B914, 0x8011B978, 0x8011B980, 0x8011B988, 0x8011B990, 0x8011B994, 0x8011B998,
           0x8011B99C, 0x8011B9A0, 0x8011B9A4, 0x8011B9B0, 0x8011B9D8, 0x8011BA34, 0x8011BA38, 0x8011BA44, 0x8011BA50,
           0x8011BA88, 0x8011BA94, 0x8011BA98, 0x8011BA9C);
    ROUTINE(0x8011B904, 9) {
        frame.open();
        self = a0;
        life = self->lifecycle_byte();
        one = 1;
        if (life == running) goto run_step;
        RUN(0x8011B928, 0x8011B954, section::pass_tree_of_four(life));
        SELECT(life)
        WHEN(setting_up) goto set_up;
        WHEN(ending) goto call_8007A624;
        else {
            v0 = 3;  // the compare tree's last constant
            goto leave;
        }

    set_up:
        BLOCK(0x8011B95C, 3);
        CALL(resident_80051B70(self, set_up_a1, set_up_a2), 0x8011B968, 2);
        if (v0 != 0) goto leave;
        BLOCK(0x8011B970, 17);
        {
            const u8 next = self->lifecycle_byte() + 1;
            self->size_value_80() = 60;
            self->size_value_82() = 120;
            self->size_value_84() = 100;
            self->kind_active_byte() = u8(one);
            self->size_value_86() = 200;
            self->trigger_byte() = 0;
            self->angle_58() = 0;
            self->heading() = 0;
            self->angle_54() = 0;
            self->lifecycle_byte() = next;
        }
        CALL(resident_800517F8(self), 0x8011B9B4, 2);
        goto leave;

    run_step:
        BLOCK(0x8011B9BC, 6);
        if (progress_800BFA03 >= progress_end) {
            BLOCK(0x8011B9D4, 2);
            v0 = ending;
            self->lifecycle_byte() = u8(v0);
            goto leave;
        }
        BLOCK(0x8011B9DC, 4);
        step = self->step_byte_05();
        if (step == waiting) goto wait;
        BLOCK(0x8011B9EC, 2);
        if (step == life) goto active_step;
        BLOCK(0x8011B9F4, 2);
        goto leave;

    wait:
        BLOCK(0x8011B9FC, 2);
        CALL(resident_8007778C(self), 0x8011BA04, 2);
        if (v0 == 0) goto leave;
        BLOCK(0x8011BA0C, 4);
        a1 = 0;
        if (self->trigger_byte() == 0) goto leave;
        BLOCK(0x8011BA1C, 4);
        CALL(resident_object_set_state_table(self, 0, resident_800A3CD0), 0x8011BA2C, 7);
        v1 = self->step_byte_05();
        self->sequence_status() = v0 = table_installed;
        self->sub_step() = first_table;
        v1 = v1 + 1;
        self->step_byte_05() = u8(v1);
        goto leave;

    active_step:
        BLOCK(0x8011BA48, 3);
        saved_self = self;
        self->byte_01() = u8(step);
        CALL(resident_80077EBC(self), 0x8011BA54, 4);
        if (self->sequence_status() != awaited_status) goto call_80041098;
        BLOCK(0x8011BA64, 4);
        if (self->sub_step() != first_table) goto back_to_waiting;
        BLOCK(0x8011BA74, 3);
        CALL(resident_80040D68(self, second_table_address), 0x8011BA80, 6);
        {
            const u8 next = self->sub_step() + 1;
            self->sequence_status() = table_installed;
            self->sub_step() = next;
        }
        goto call_80041098;

    back_to_waiting:
        BLOCK(0x8011BA98, 2);
        self->trigger_byte() = 0;
        self->step_byte_05() = waiting;
    call_80041098:
        JOIN(0x8011BAA0, 2);
        CALL(resident_80041098(saved_self), 0x8011BAA8, 2);
        goto leave;

    call_8007A624:
        BLOCK(0x8011BAB0, 2);
        CALL(resident_8007A624(self), 0x8011BAB8);
    leave:
        BLOCK(0x8011BAB8, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_g::triggered_table_object

BODY(stage_g, func_8011B904, stage_g::triggered_table_object::driver());
