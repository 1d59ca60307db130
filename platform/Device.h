// Device services: what a phone offers the game besides the screen.
#pragma once
