/*
 * Holds a detached node tree and copies it under a given parent with its local placement.
 */
#include "platform/scene/NodeTemplate.h"

namespace morvane {

NodeTemplate::NodeTemplate(std::string name) : root_(Node::makeDetached(std::move(name))) {}

NodeTemplate::~NodeTemplate() = default;

Node& NodeTemplate::instantiate(Node* parent) const { return Node::instantiate(*root_, parent, false); }

}  // namespace morvane
