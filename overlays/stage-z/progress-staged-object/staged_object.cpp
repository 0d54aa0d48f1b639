// An object whose stage follows two progress_flags bytes: each stage plays sequences of state tables on its trigger,
// and some move it on to the next stage when they end.
#include "game/compare_tree.h"
#include "game/stage-z/routines.h"
#include "game/stage_objects.h"
#include "overlays/stage-z/progress-staged-object/sequences.h"

namespace stage_z::staged_object {
namespace {

// Drives one object through a life state, a stage and a sub-state, each a byte that survives
// between frames. Set-up turns two selector bytes into a stage and a matching heading; from then
// on each running frame jumps through the stage table, does one sub-state's work and goes to a
// common tail. The stage cases jump into each other's blocks to share the trigger wait, the table
// installation and the play, so a change to a shared block reaches several stages. Those blocks
// rely on register s1 holding the sub-state or 1 when they are entered.
constexpr u8 kind_active_value = 9, stage_count = 8;
// Tested in progress_800BFE56; when set, the set-up hands bit_set_up_table to resident_800519E0 in
// place of set_up_table.
constexpr u16 table_bit = 0x20;
constexpr Address set_up_table = 0x8013B5B4, bit_set_up_table = 0x8013B724;
constexpr int set_up_value = 16, set_up_word = 15, resource_word = 14;
constexpr Table<u32> stage_table{0x80109AFC};
constexpr Routine run_five_steps{0x80120378};
constexpr Routine spawn_kind_1{0x801327A4};  // the common tail's spawn

/// The stage advance: its heading, and the a2 values that it, the set-up and the opening turn hand to
/// resident_80077C40.
constexpr s32 heading_minus_512 = -512, opening_heading = -200;
enum A2Value : u8 { a2_3 = 3, a2_23 = 23, a2_25 = 25 };
/// The common tail spawns only when the low five bits of scratch_1F80017C are 0.
constexpr u16 spawn_mask = 0x1F;

constexpr Address table_8013E454 = 0x8013E454, table_8013E474 = 0x8013E474, table_8013E51C = 0x8013E51C,
                  table_8013E618 = 0x8013E618, table_8013E6F8 = 0x8013E6F8, table_8013E738 = 0x8013E738,
                  table_8013E778 = 0x8013E778;

/// The record at +0x38: its s16 at +2, when nonzero, lets the common tail spawn.
struct GateRecord : Record {
    FIELD(s16, gate_2, 0x02)
};

struct StagedObject : Actor {
    FIELD(u8, life_state, 0x04)
    FIELD(u8, stage, 0x05)  // indexes the stage table
    FIELD(Ptr<GateRecord>, gate_record, 0x38)
};

/// Values of the life state byte +4.
struct LifeState {
    // The enumerators count from 0 to 3. The idle state has no branch in behave, so an object in
    // it goes straight to the exit.
    enum : u8 { set_up, running, idle, resident_step };
};

constexpr Ref<StagedObject> self{s0};
constexpr Int answer{v0};

/// Its record once resident_800519E0 has answered 0; the set-up then moves it on to running.
void prepare() {
    const u32 resource = resource_ptr_table[resource_word];
    // Read before the writes and stored back as life + 1: 0 becomes 1, which is running.
    const u8 life = self->life_state();
    self->kind_active_byte() = kind_active_value;
    set_extents(self, 170, 340, 128, 256);
    self->trigger_byte() = 0;
    self->flag_29() = 0;
    self->angle_54() = 0;
    self->angle_58() = 0;
    self->resource() = resource;
    self->life_state() = life + 1;
}

/// The object's life: set up from the progress_flags bytes, then one frame of its stage's sequence.
Answer behave() {
    constexpr Frame frame{32, 16, s0, ra, s1};
    // Several names share a register: life, selector_x, sub_state and s are v1, stage and next are
    // v0, and sub_state_s1 and one are s1. Writing one name destroys what the others held, so a
    // value has to be used up before the next name is assigned.
    constexpr Int life{v1}, stage{v0}, next{v0}, selector_x{v1}, sub_state{v1}, table{a3}, sub_state_s1{s1}, one{s1},
        s{v1};
    constexpr Address tail_at = 0x80120AD0, exit_at = 0x80120B34;

    ROUTINE(0x801204E8, 9) {
        frame.open();
        self = a0;
        life = self->life_state();
        RUN(0x8012050C, 0x80120538, section::pass_tree_of_four(life));
        SELECT(life)
        WHEN(LifeState::set_up) {
            BLOCK(0x80120540, 5);
            if (progress_800BFE56 & table_bit) {
                BLOCK(0x80120554, 6);
                table = bit_set_up_table;
            } else {
                BLOCK(0x8012056C, 5);
                table = set_up_table;
            }
            JOIN(0x80120580, 2);
            CALL(resident_800519E0(self, set_up_value, resource_ptr_table[set_up_word], table), 0x80120588, 2);
            // A nonzero answer skips prepare, which is what moves the life state on, so set-up is
            // tried again on the next frame unless the call itself changed that state.
            if (answer) goto leave;
            BLOCK(0x80120590, 26);
            prepare();
            selector_x = stage_selector_x;
            // Worked values for the stage: selector_x 7 or more gives 6, or 7 if stage_selector_y
            // equals progress_255; 5 gives 4 when stage_selector_y is 0 and otherwise 5; 4 gives
            // 3; 3 gives 2; 2 gives 1. Values without a branch, such as 0, 1 and 6, give 0.
            if (selector_x >= 7) {
                BLOCK(0x801205F8, 4);
                stage = 6;
                if (stage_selector_y != progress_255) goto heading_0;
                BLOCK(0x80120608, 2);
                stage = 7;
                goto heading_0;
            }
            BLOCK(0x80120610, 2);
            if (selector_x == 5) {
                BLOCK(0x80120618, 4);
                stage = 4;
                if (!stage_selector_y) goto heading_0;
                BLOCK(0x80120628, 2);
                stage = 5;
                goto heading_0;
            }
            BLOCK(0x80120654, 2);
            if (selector_x == 4) {
                BLOCK(0x8012065C, 6);
                self->stage() = 3;
                self->heading() = heading_minus_512;
                goto call_80077C40_with_23;
            }
            BLOCK(0x80120674, 2);
            if (selector_x == 3) {
                BLOCK(0x8012067C, 6);
                self->stage() = 2;
                self->heading() = heading_minus_512;
                goto call_80077C40_with_23;
            }
            BLOCK(0x80120694, 2);
            if (selector_x == 2) {
                BLOCK(0x8012069C, 4);
                self->stage() = 1;
                BLOCK(0x801206C4, 6);
                // The same heading and a2 value that case 0x80120714 uses when it advances on a
                // selector of 2, so an object set up after that point starts with the heading of
                // one that lived through it.
                self->heading() = heading_minus_512;
                CALL(resident_80077C40(self, table_80140F7C, a2_25), 0x801206DC, 2);
                goto leave;
            }
            BLOCK(0x80120630, 1);
            stage = 0;
        heading_0:
            // Shared by stages 0, 4, 5, 6 and 7, which begin at heading 0 with a2_3; the stage has
            // to be in v0 on entry.
            BLOCK(0x80120634, 6);
            self->stage() = stage;
            self->heading() = 0;
            CALL(resident_80077C40(self, table_80140F7C, a2_3), 0x8012064C, 2);
            goto leave;
        call_80077C40_with_23:
            BLOCK(0x801206AC, 4);
            CALL(resident_80077C40(self, table_80140F7C, a2_23), 0x801206BC, 2);
            goto leave;
        }
        WHEN(LifeState::running) {
            BLOCK(0x801206E4, 5);
            // A stage of 8 or more has no table word: it plays nothing but still gets the common
            // tail.
            if ((s = self->stage()) >= stage_count) goto tail_from_running;
            BLOCK(0x801206F8, 7);
            JUMP(stage_table[s])
            // Waits for its trigger and plays its table; untriggered, it moves on when byte 0x800BF9C5 reads 2.
            CASE(0x80120714, 4) {
                sub_state_s1 = self->sub_state();
                // Sub-state 0 waits, 1 installs the table, and 2 plays it and returns to 0, so the
                // table can be played again on a later trigger.
                if (sub_state_s1 == 1) goto set_up_80120714;
                BLOCK(0x80120724, 2);
                if (sub_state_s1 == 2) goto play_to_the_end;
                BLOCK(0x8012072C, 2);
                if (sub_state_s1 != 0) goto tail;
                BLOCK(0x80120734, 4);
                if (self->trigger_byte() == triggered) goto trigger_from_s1;
                BLOCK(0x80120744, 4);
                // The selector is looked at in sub-state 0 and only without a trigger, so a play
                // in progress runs to its end before the stage moves on.
                if (stage_selector_x != 2) goto tail;
                BLOCK(0x80120754, 9);
                self->heading() = heading_minus_512;
                ++self->stage();
                CALL(resident_80077C40(self, table_80140F7C, a2_25), 0x80120778, 2);
                goto tail;
            set_up_80120714:
                BLOCK(0x80120780, 6);
                a2 = table_8013E454;
                goto set_up_from_s1;
            }
            // Sets its sub-state to 1, then plays its table on the trigger and moves on.
            CASE(0x80120798, 4) {
                // The 1 goes in s1 so that trigger_from_s1, entered from sub-state 1, computes 1 +
                // 1 = 2, and so that set_up_table finds its 1 there in sub-state 2.
                one = 1;
                sub_state = self->sub_state();
                if (sub_state == 1) goto wait_80120798;
                RUN(0x801207A8, 0x801207D0, section::pass_short_tree_of_four(sub_state));
                SELECT(sub_state)
                WHEN(0) {
                    BLOCK(0x801207D8, 2);
                    self->sub_state() = one;
                    goto tail;
                }
                WHEN(2) {
                    BLOCK(0x801207FC, 6);
                    a2 = table_8013E474;
                    self->sub_state() = sub_state + 1;
                    goto set_up_table;
                }
                WHEN(3) {
                    BLOCK(0x80120814, 2);
                    CALL(resident_80041098(self), 0x8012081C, 4);  // resident_object_step_state_table
                    if (self->state_table_status() != SequenceStatus::finished) goto tail;
                    BLOCK(0x8012082C, 2);
                    // This ending lies in case 0x80120930: it clears the sub-state and raises the
                    // stage, unlike play_to_the_end.
                    goto end_and_advance;
                }
                else goto tail;
            wait_80120798:
                BLOCK(0x801207E0, 4);
                if (self->trigger_byte() == triggered) goto trigger_from_s1;
                BLOCK(0x801207F0, 3);
                goto tail;
            }
            // Turns to its opening heading, then plays its table on the trigger.
            CASE(0x80120834, 4) {
                // Same four sub-states as the case above, with two differences: sub-state 0 also
                // turns the object, and sub-state 3 ends through play_to_the_end. That returns to
                // sub-state 0 without touching the stage, so the turn is made again before the
                // next wait.
                one = 1;
                sub_state = self->sub_state();
                if (sub_state == 1) goto wait_80120834;
                RUN(0x80120844, 0x8012086C, section::pass_short_tree_of_four(sub_state));
                SELECT(sub_state)
                WHEN(0) {
                    BLOCK(0x80120874, 5);
                    self->sub_state() = one;
                    CALL(resident_80077C40(self, table_80140F7C, a2_23), 0x80120888, 3);
                    self->heading() = opening_heading;
                    goto tail;
                }
                WHEN(2) {
                    BLOCK(0x801208AC, 6);
                    a2 = table_8013E51C;
                    self->sub_state() = sub_state + 1;
                    goto set_up_table;
                }
                WHEN(3) {
                    goto play_to_the_end;
                }
                else goto tail;
            wait_80120834:
                BLOCK(0x80120894, 4);
                if (self->trigger_byte() == triggered) goto trigger_from_s1;
                BLOCK(0x801208A4, 2);
                goto tail;
            }
            // Runs the five-step sequence; once it has ended, stage 6, or 4 when byte 0x800BF928 is 0.
            CASE(0x801208C4, 2) {
                CALL(run_five_steps(self), 0x801208CC, 2);
                // An answer of 0 means the sequence is still under way; the stage stays here and
                // the sequence resumes from its own step byte on the next frame.
                if (!answer) goto tail;
                BLOCK(0x801208D4, 4);
                if (stage_selector_y) {
                    BLOCK(0x801208E4, 3);
                    stage = 6;
                    goto store_stage;
                }
                JOIN(0x801208F0, 2);
                stage = 4;
                // The jump to store_stage writes the stage and nothing else; the sequence has
                // already put its step back to 0.
                goto store_stage;
            }
            CASE(0x801208F8, 4) {
                sub_state_s1 = self->sub_state();
                // Sub-state 0 borrows wait_for_trigger from the next case and 2 borrows
                // play_to_the_end, so what is particular to this case is table_8013E618. The stage
                // is left as it is when the play ends.
                if (sub_state_s1 == 1) goto set_up_801208F8;
                BLOCK(0x80120908, 1);
                if (sub_state_s1 == 2) goto play_to_the_end;
                BLOCK(0x8012090C, 2);
                if (sub_state_s1 != 0) goto tail;
                BLOCK(0x80120914, 2);
                goto wait_for_trigger;
            set_up_801208F8:
                BLOCK(0x8012091C, 5);
                self->sub_state() = sub_state_s1 + 1;
                a2 = table_8013E618;
                goto set_up_with_table;
            }
            // Plays its table on the trigger and moves on; the wait and the table set-up that most others share lie
            // in it.
            CASE(0x80120930, 4) {
                sub_state_s1 = self->sub_state();
                if (sub_state_s1 == 1) goto set_up_80120930;
                RUN(0x80120940, 0x80120960, section::pass_short_tree_of_three(sub_state_s1));
                SELECT(sub_state_s1)
                WHEN(0) {
                wait_for_trigger:
                    BLOCK(0x80120968, 4);
                    if (self->trigger_byte() != triggered) goto tail;
                trigger_from_s1:
                    BLOCK(0x80120978, 1);
                    // Register s1 equals the sub-state on every route here: 0 gives 1 in the cases
                    // that install from sub-state 1, and 1 gives 2 in those that install from
                    // sub-state 2.
                    next = sub_state_s1 + 1;
                    JOIN(0x8012097C, 3);
                    self->sub_state() = next;
                    CALL(resident_80042354(1, 1), 0x80120988, 2);
                    goto tail;
                }
                WHEN(2) {
                    BLOCK(0x801209B8, 2);
                    CALL(resident_80041098(self), 0x801209C0, 4);  // resident_object_step_state_table
                    if (self->state_table_status() != SequenceStatus::finished) goto tail;
                end_and_advance:
                    BLOCK(0x801209D0, 2);
                    // The sub-state is cleared along with the stage change, so the next stage
                    // starts from its sub-state 0.
                    self->sub_state() = 0;
                    CALL(resident_80042310(), 0x801209D8, 2);
                    stage = self->stage();
                    JOIN(0x801209E0, 1);
                    stage = stage + 1;
                store_stage:
                    BLOCK(0x801209E4, 2);
                    self->stage() = stage;
                    goto tail;
                }
                else goto tail;
            set_up_80120930:
                BLOCK(0x80120990, 6);
                self->sub_state() = sub_state_s1 + 1;
                a2 = table_8013E6F8;
            set_up_table:
                BLOCK(0x801209A8, 2);
                CALL(resident_object_set_state_table(self, table_80140F7C, a2), 0x801209B0, 2);
                // The name one is s1, which holds 1 on each route here: either it was set to 1 on
                // entry to the case, or the route was taken because the sub-state in s1 equalled
                // 1. A new route has to bring 1 in s1 too.
                self->state_table_status() = one;
                goto tail;
            set_up_from_s1:
                BLOCK(0x801209EC, 5);
                self->sub_state() = sub_state_s1 + 1;
                goto set_up_table;
            }
            CASE(0x80120A00, 4) {
                sub_state_s1 = self->sub_state();
                // Only the set-up is separate; any other sub-state joins the tree of the case
                // below with s1 already loaded.
                if (sub_state_s1 != 1) goto tree_80120A28;
                BLOCK(0x80120A10, 6);
                self->sub_state() = sub_state_s1 + 1;
                a2 = table_8013E738;
                goto install_table;
            }
            // Plays its table on the trigger; the one before shares its steps, and most others its play.
            CASE(0x80120A28, 4) {
                sub_state_s1 = self->sub_state();
                if (sub_state_s1 == 1) goto set_up_80120A28;
            tree_80120A28:
                RUN(0x80120A38, 0x80120A58, section::pass_short_tree_of_three(sub_state_s1));
                SELECT(sub_state_s1)
                WHEN(0) {
                    BLOCK(0x80120A60, 4);
                    if (self->trigger_byte() != triggered) goto tail;
                    BLOCK(0x80120A70, 1);
                    next = sub_state_s1 + 1;
                    JOIN(0x80120A74, 3);
                    self->sub_state() = next;
                    CALL(resident_80042354(1, 1), 0x80120A80, 2);
                    goto tail;
                }
                WHEN(2) {
                play_to_the_end:
                    // Unlike end_and_advance this leaves the stage alone, so the same stage starts
                    // over from sub-state 0. Until the status reads finished, the sub-state stays
                    // put and each frame steps the table once.
                    BLOCK(0x80120AB0, 2);
                    CALL(resident_80041098(self), 0x80120AB8, 4);  // resident_object_step_state_table
                    if (self->state_table_status() != SequenceStatus::finished) goto tail;
                    BLOCK(0x80120AC8, 2);
                    self->sub_state() = 0;
                    CALL(resident_80042310(), tail_at);
                    goto tail;
                }
                else goto tail;
            set_up_80120A28:
                BLOCK(0x80120A88, 5);
                self->sub_state() = sub_state_s1 + 1;
                a2 = table_8013E778;
            set_up_with_table:
                BLOCK(0x80120A9C, 1);
                a1 = table_80140F7C;
            install_table:
                BLOCK(0x80120AA0, 2);
                CALL(resident_object_set_state_table(self, table_80140F7C, a2), 0x80120AA8, 2);
                // As in set_up_table, s1 holds 1 here: the three routes in come from sub-state 1.
                self->state_table_status() = one;
                goto tail;
            }
            END_JUMP
        tail:
            BLOCK(tail_at, 1);
            a0 = self;
        tail_from_running:
            BLOCK(0x80120AD4, 1);
            v0 = 1;
            JOIN(0x80120AD8, 2);
            self->byte_01() = v0;
            CALL(resident_80077E7C(self), 0x80120AE0, 2);
            CALL(resident_8004190C(self), 0x80120AE8, 2);
            CALL(resident_800518FC(self), 0x80120AF0, 6);
            // The pointer is followed on each running frame, so gate_record has to point at a
            // record by then; a gate_2 of 0 ends the frame without a spawn.
            if (!self->gate_record()->gate_2()) goto leave;
            BLOCK(0x80120B08, 5);
            // The low five bits are 0 at 0, 32, 64 and so on: 64 & 31 is 0 and spawns, 65 & 31 is
            // 1 and does not.
            if (scratch_1F80017C & spawn_mask) goto leave;
            BLOCK(0x80120B1C, 2);
            CALL(spawn_kind_1(self), 0x80120B24, 2);
            goto leave;
        }
        WHEN(LifeState::resident_step) {
            BLOCK(0x80120B2C, 2);
            CALL(resident_8007A624(self), exit_at);
        }
    leave:
        BLOCK(exit_at, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_z::staged_object

BODY(stage_z, func_801204E8, stage_z::staged_object::behave());
