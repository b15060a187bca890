#pragma once
// Every option control of the platform layer.

#include "platform/controls/BasicControls.h"
#include "platform/controls/ListGrid.h"
#include "platform/controls/OptionControl.h"
#include "platform/controls/PanelImage.h"
#include "platform/controls/TabControl.h"
#include "platform/controls/Toolbar.h"
#include "platform/controls/TreeView.h"
