#pragma once

// Makes the factory presets available as the resource folder :/KZController/presets. A
// program that links the factorypresets library calls it once, before the folder is read.
void initFactoryPresetResources();
