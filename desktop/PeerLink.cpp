#include "desktop/PeerLink.h"

using Kind = LinkMessage::Kind;
using Role = Endpoint::Role;

namespace {

constexpr double beatInterval = 1;
constexpr double partingLimit = 2;

/// Room for callers who have given up half-way, and for those who are to be sent away.
constexpr std::size_t listenerSlots = 16;
constexpr std::size_t channels = 1;

/// However much comes in, a poll ends.
constexpr int eventsPerPoll = 256;

/// Far beyond `silenceLimit`, so that it is our clock that gives a partner up and not the
/// library's.
constexpr enet_uint32 libraryTimeoutMilliseconds = 120'000;

constexpr LinkMessage greeting{Kind::greeting, LinkMessage::protocolVersion};

void sendTo(ENetPeer& peer, LinkMessage message) {
  const LinkMessage::Bytes bytes = message.encode();
  ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);
  if (enet_peer_send(&peer, 0, packet) != 0) enet_packet_destroy(packet);
}

}  // namespace

std::unique_ptr<PeerLink> PeerLink::open(Role role, ENetAddress address) {
  static const bool libraryIsReady = enet_initialize() == 0;
  if (!libraryIsReady) return nullptr;
  ENetHost* socket = role == Role::listen
                         ? enet_host_create(&address, listenerSlots, channels, 0, 0)
                         : enet_host_create(nullptr, 1, channels, 0, 0);
  return socket ? std::make_unique<PeerLink>(role, address, *socket) : nullptr;
}

PeerLink::PeerLink(Role role, ENetAddress address, ENetHost& socket)
    : role_(role), address_(address), socket_(&socket) {}

PeerLink::~PeerLink() { shutDown(); }

void PeerLink::poll(double now) {
  ENetEvent event;
  for (int round = 0; round < eventsPerPoll && socket_; ++round) {
    const int outcome = enet_host_service(socket_.get(), &event, 0);
    // An error is about one datagram, such as an oversized one. The next may be good.
    if (outcome > 0) handle(event, now);
    // The state tells of every parting. An event does not when both sides part at the same moment.
    if (partner_ && partner_->state == ENET_PEER_STATE_DISCONNECTED) shutDown();
    if (outcome == 0) break;
  }
  keepTime(now);
  if (socket_) enet_host_flush(socket_.get());
}

void PeerLink::send(LinkMessage message) {
  if (state_ == State::paired) sendTo(*partner_, message);
}

std::optional<LinkMessage> PeerLink::take() {
  if (inbox_.empty()) return std::nullopt;
  const LinkMessage oldest = inbox_.front();
  inbox_.pop_front();
  return oldest;
}

void PeerLink::close(double now) {
  if (state_ != State::paired) return shutDown();
  state_ = State::closing;
  deadline_ = now + partingLimit;
  enet_peer_disconnect_later(partner_, 0);
}

void PeerLink::handle(const ENetEvent& event, double now) {
  if (event.type == ENET_EVENT_TYPE_CONNECT) {
    connected(*event.peer);
  } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
    const auto message = LinkMessage::decode({event.packet->data, event.packet->dataLength});
    enet_packet_destroy(event.packet);
    if (message) received(*event.peer, *message, now);
  }
}

void PeerLink::connected(ENetPeer& peer) {
  if (state_ != State::seeking) {
    enet_peer_disconnect_now(&peer, 0);
  } else if (role_ == Role::join) {
    sendTo(peer, greeting);
  }
}

void PeerLink::received(ENetPeer& peer, LinkMessage message, double now) {
  if (state_ == State::seeking && message == greeting) {
    pairWith(peer, now);
  } else if (&peer != partner_) {
    enet_peer_disconnect_now(&peer, 0);
  } else if (state_ == State::paired) {
    deadline_ = now + silenceLimit;
    if (message.kind != Kind::heartbeat) inbox_.push_back(message);
  }
}

void PeerLink::pairWith(ENetPeer& peer, double now) {
  partner_ = &peer;
  state_ = State::paired;
  wasPaired_ = true;
  deadline_ = now + silenceLimit;
  enet_peer_timeout(&peer, 0, libraryTimeoutMilliseconds, libraryTimeoutMilliseconds);
  if (role_ == Role::listen) send(greeting);
}

void PeerLink::keepTime(double now) {
  if (partner_ && now >= deadline_) return shutDown();
  if (now < nextBeat_) return;
  nextBeat_ = now + beatInterval;
  send({Kind::heartbeat});
  if (state_ == State::seeking && role_ == Role::join) call();
}

// Left alone, a call that is not answered is repeated ever more rarely. But the listener may press
// the button long after the caller, and should then be found at once.
void PeerLink::call() {
  ENetPeer& line = socket_->peers[0];
  if (line.state == ENET_PEER_STATE_CONNECTED) return;
  enet_peer_reset(&line);
  enet_host_connect(socket_.get(), &address_, channels, 0);
}

void PeerLink::shutDown() {
  if (!socket_) return;
  for (ENetPeer& peer : std::span(socket_->peers, socket_->peerCount)) {
    enet_peer_disconnect_now(&peer, 0);
  }
  socket_.reset();
  partner_ = nullptr;
  state_ = State::closed;
}
