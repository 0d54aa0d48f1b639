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
constexpr Address stage_state_table = 0x801062EC, mode_table = 0x8010631C, stage_sub_mode_table = 0x80106334,
                  area_sub_modes = 0x80108F60;

// Our own choices, where the game's are not known.
constexpr Address mode_record = 0x801FE000;
constexpr u32 request_button = 0x1000, plain_stage_sub_mode = 6;

constexpr u32 area = 5;
constexpr u32 request_frame = 4;  // the first in which the stage runs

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
    write_table(memory, stage_state_table + 4 * 6, {0x801083BC});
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
    memory.write(request_buttons, 2, request_button);
}

void prepare_frame(Memory& memory, u32 frame) {
    if (frame == 1) {
        load_overlay_data(memory);
        start_game(memory);
    }
    memory.write(pad_buttons, 2, frame == request_frame ? request_button : 0);
}

}  // namespace

Scenario enter_stage() {
    return {
        .modules = {"stage-z-01", "stage-z-03"},
        .start = top_routine,
        .frame_end = wait_for_frame,
        .goal = area_entry,
        .frames = request_frame + 1,
        .prepare_frame = prepare_frame,
        .names = {{top_routine, "top routine"},
                  {0x80108720, "set-up"},
                  {0x80108784, "mode switch"},
                  {0x801088D8, "stage mode"},
                  {0x80107790, "stage sub-mode"},
                  {0x8010810C, "stage step"},
                  {area_entry, "area entry"}},
    };
}

}  // namespace runner
