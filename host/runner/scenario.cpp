/*
 * Builds the two scenarios and writes the game state they need straight into the host's memory.
 * Each scenario carries a function that prepares memory before a frame and one that describes it
 * afterwards. In frame 1 the preparing function lays out tables and records; in later frames it
 * changes only its inputs, so what the routines have left carries over. Nothing is kept here
 * between frames: the frame number and the memory passed in are all the state there is.
 */
#include "host/runner/scenario.h"

namespace runner {
namespace {

using host::Address;
using host::Memory;

constexpr Address top_routine = 0x8010637C, area_entry = 0x8010A704, wait_for_frame = 0x80051F80;

constexpr Address first_top_mode = 0x1F800134, mode_record_ptr = 0x1F800138, request_buttons = 0x1F800176,
                  requests_enabled = 0x1F80019B;
constexpr Address request_allowed = 0x800BF81E, area_number = 0x800BF870, stage_phase = 0x800BF89C,
                  area_entry_gate = 0x800BF9C3, pad_buttons = 0x800E7E68, main_actor_state = 0x800E7E84;
constexpr Address pause_state = 0x1F800136, menu_choice = 0x800BF808, progress_800BF80F = 0x800BF80F;
constexpr Address stage_state_table = 0x801062EC, mode_table = 0x8010631C, stage_sub_mode_table = 0x80106334,
                  area_sub_modes = 0x80108F60;

// Our own choices, where the game's are not known.
constexpr Address mode_record = 0x801FE000;
constexpr u32 request_button = 0x1000, plain_stage_sub_mode = 6;

constexpr u32 area = 5;
// The frames that follow are counted from this one: move_frame is 6 and confirm_frame 7. The last
// is also the number of frames played, so a later step needs a longer run.
constexpr u32 request_frame = 4;  // the first in which the stage runs

// The screen takes a frame to open. Then its second item is chosen, which starts the challenge again.
constexpr u32 move_frame = request_frame + 2, confirm_frame = move_frame + 1;
constexpr u32 down_button = 0x0040, confirm_button = 0x4000;

void write_table(Memory& memory, Address table, std::initializer_list<Address> cases) {
    for (const Address target : cases) {
        memory.write(table, 4, target);
        table += 4;
    }
}

/// The jump tables are overlay data, which no module holds. Of the stage states, only those on our road are filled in.
void load_overlay_data(Memory& memory) {
    write_table(memory, mode_table, {0x801087C4, 0x801087D4, 0x801087E4, 0x801087F4, 0x80108804, 0x80108814});
    write_table(memory, stage_sub_mode_table,
                {0x80108918, 0x8010893C, 0x8010896C, 0x8010897C, 0x8010898C, 0x8010899C, 0x801089AC});
    write_table(memory, stage_state_table, {0x80108154});
    // Entry 6, at 0x801062EC + 24 = 0x80106304. Entries 1 to 5 are left as they are.
    write_table(memory, stage_state_table + 4 * 6, {0x801083BC});
    // One byte for each area number: area 5 has its byte at 0x80108F65.
    memory.write(area_sub_modes + area, 1, plain_stage_sub_mode);
}

/// A game that goes straight to the stage, in which the player is free to ask for the area's own screen.
void start_game(Memory& memory) {
    memory.write(mode_record_ptr, 4, mode_record);
    memory.write(first_top_mode, 1, 1);
    memory.write(area_number, 1, area);
    memory.write(area_entry_gate, 1, 0x80);
    memory.write(stage_phase, 1, 4);
    memory.write(main_actor_state, 1, 1);
    memory.write(requests_enabled, 1, 1);
    memory.write(request_allowed, 1, 2);
    // The same bit that buttons_in gives in request_frame; the two must agree for the press to
    // match.
    memory.write(request_buttons, 2, request_button);
}

u32 buttons_in(u32 frame) {
    if (frame == request_frame) return request_button;
    if (frame == move_frame) return down_button;
    return frame == confirm_frame ? confirm_button : 0;
}

void prepare_frame(Memory& memory, u32 frame) {
    // Only once: writing the start state again would undo what the run has done to it since.
    if (frame == 1) {
        load_overlay_data(memory);
        start_game(memory);
    }
    // Written in each frame, zero included, so that a button is down for one frame and released in
    // the next. Frame 5, between the request and the move, has none.
    memory.write(pad_buttons, 2, buttons_in(frame));
}

std::string describe_screen(const Memory& memory) {
    // The stored choice counts from 0 and the text from 1: a choice of 1 reads "paused at item 2".
    if (memory.read(pause_state, 1)) return "paused at item " + std::to_string(memory.read(menu_choice, 1) + 1);
    return memory.read(progress_800BF80F, 1) ? "starting again" : "not paused";
}

// ---- the blocks ----

constexpr Address area_frame = 0x8010E4B0, block_contact = 0x8010AF84, main_actor = 0x800E7E80;
constexpr Address scenery_list_ptr = 0x1F800148, scenery_count = 0x1F800150, stacked_count = 0x80140E38,
                  stack_top = 0x80140E3C;
constexpr Address first_pass_table = 0x801095A8, scenery_table = 0x801093E0, first_stacked_table = 0x801090A8,
                  second_stacked_table = 0x80109150;
// The tables have no entries for lower kinds, so an index into them is the kind less the table's
// first kind.
constexpr u32 first_scenery_kind = 3, first_stacked_kind = 8, loose_kind = 47, fixed_kind = 48;

// Within an actor.
constexpr u32 flags = 0x00, kind = 0x02, x = 0x2E, reach = 0x80, top = 0x84, height = 0x86;

// Our own choices again.
constexpr Address scenery_list = 0x801FC000, fixed_block = 0x801FC100, loose_block = 0x801FC200;
constexpr s32 stride = 40;

void place_actor(Memory& memory, Address actor, u32 its_kind, s32 its_x, s32 its_reach) {
    memory.write(actor + flags, 1, 1);
    memory.write(actor + kind, 1, its_kind);
    memory.write(actor + x, 2, its_x);
    memory.write(actor + reach, 2, its_reach);
    memory.write(actor + top, 2, 100);
    memory.write(actor + height, 2, 200);
}

void set_out_blocks(Memory& memory) {
    write_table(memory, first_pass_table + 4, {0x8010E508});
    // Kind 47 has index 47 - 3 = 44, at 0x801093E0 + 176 = 0x80109490. The second address falls to
    // the next entry, for kind 48, so both blocks are covered.
    write_table(memory, scenery_table + 4 * (loose_kind - first_scenery_kind), {0x8010D8B4, 0x8010D8B4});
    write_table(memory, first_stacked_table + 4 * (loose_kind - first_stacked_kind), {0x8010D1FC});
    // The index here is 48 - 8 = 40, so the address goes to 0x80109150 + 160 = 0x801091F0.
    write_table(memory, second_stacked_table + 4 * (fixed_kind - first_stacked_kind), {0x8010D22C});

    // The numbers bring both pairs together within three frames of 40 a step. If nothing pushes
    // back, the main actor is 160, 120 and 80 from the fixed block, against reaches that add up to
    // 130; the loose block is 260, 220 and 180 from it, against 200. All three share one top and
    // height, so only x separates them.
    place_actor(memory, main_actor, 0, 800, 30);
    place_actor(memory, fixed_block, fixed_kind, 1000, 100);
    place_actor(memory, loose_block, loose_kind, 1300, 100);
    write_table(memory, scenery_list, {fixed_block, loose_block});
    memory.write(scenery_list_ptr, 4, scenery_list);
    memory.write(scenery_count, 1, 2);
}

/// Stands in for the actors' own routines: they move, and the blocks ask to be kept apart.
void move_actors(Memory& memory, u32 frame) {
    if (frame == 1) set_out_blocks(memory);
    // The position is read back from memory, so a correction made by the last run is kept and the
    // step is added to it. In frame 1 the actors have just been set out, and the routine first
    // sees them at 840 and 1260.
    memory.write(main_actor + x, 2, memory.read(main_actor + x, 2) + stride);
    memory.write(loose_block + x, 2, memory.read(loose_block + x, 2) - stride);
    // The entries end where the count begins: two of 4 bytes start at 0x80140E30, and stack_top
    // points there, at loose_block. Entries, pointer and count must agree, and all are set again
    // for each frame, whatever the last run did to them.
    write_table(memory, stacked_count - 8, {loose_block, fixed_block});
    memory.write(stack_top, 4, stacked_count - 8);
    memory.write(stacked_count, 2, 2);
}

std::string describe_actors(const Memory& memory) {
    const auto x_of = [&](Address actor) { return std::to_string(memory.read(actor + x, 2)); };
    return "main actor at " + x_of(main_actor) + ", blocks at " + x_of(fixed_block) + " and " + x_of(loose_block);
}

}  // namespace

// One run of top_routine spans all seven frames, divided by its calls of wait_for_frame. A name
// also gives a routine its own line in the trace where no module exports it.
Scenario enter_stage() {
    return {
        .modules = {"stage-z-01", "stage-z-03"},
        .start = top_routine,
        .frame_end = wait_for_frame,
        .goal = area_entry,
        .frames = confirm_frame,
        .prepare_frame = prepare_frame,
        .describe = describe_screen,
        .names = {{top_routine, "top routine"},
                  {0x80108720, "set-up"},
                  {0x80108784, "mode switch"},
                  {0x801088D8, "stage mode"},
                  {0x80107790, "stage sub-mode"},
                  {0x8010810C, "stage step"},
                  {area_entry, "area entry"},
                  {0x8010A32C, "menu"}},
    };
}

// With no frame_end, area_frame is run afresh for each of the three frames and has to return each
// time.
Scenario meet_blocks() {
    return {
        .modules = {"stage-z-01"},
        .start = area_frame,
        .goal = block_contact,
        .frames = 3,
        .prepare_frame = move_actors,
        .describe = describe_actors,
        .names = {{area_frame, "area frame"},
                  {0x8010D0C4, "contact stack"},
                  {0x8010C990, "separation"},
                  {0x8010D720, "scenery walk"},
                  {block_contact, "block contact"},
                  {0x8010A854, "area limits"}},
    };
}

}  // namespace runner
