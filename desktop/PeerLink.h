#pragma once

#include <enet/enet.h>

#include <deque>
#include <memory>
#include <optional>

#include "desktop/Endpoint.h"
#include "desktop/LinkMessage.h"

/// A reliable, ordered line to one other game, from the search for it to the parting. The caller
/// greets with the protocol's version and the listener greets back; whoever else connects is sent
/// away. It never blocks, and does its work only when polled. Times are in seconds.
class PeerLink {
 public:
  enum class State { seeking, paired, closing, closed };

  /// A peer that has not been heard for this long is gone.
  static constexpr double silenceLimit = 10;

  /// Opens the socket, or returns null if that address cannot be had.
  static std::unique_ptr<PeerLink> open(Endpoint::Role role, ENetAddress address);

  PeerLink(Endpoint::Role role, ENetAddress address, ENetHost& socket);
  /// Tells the peer in one datagram, if it has not been told.
  ~PeerLink();

  void poll(double now);
  State state() const { return state_; }
  /// Stays true when the peer has gone.
  bool wasPaired() const { return wasPaired_; }

  /// Does nothing unless paired.
  void send(LinkMessage message);
  /// The oldest message not yet taken. Those of a peer that has gone can still be taken.
  std::optional<LinkMessage> take();

  /// Parts from the peer as soon as it has got all that was sent, or after a short wait.
  void close(double now);

 private:
  struct CloseSocket {
    void operator()(ENetHost* socket) const { enet_host_destroy(socket); }
  };

  void handle(const ENetEvent& event, double now);
  void connected(ENetPeer& peer);
  void received(ENetPeer& peer, LinkMessage message, double now);
  void pairWith(ENetPeer& peer, double now);
  void keepTime(double now);
  void call();
  void shutDown();

  Endpoint::Role role_;
  ENetAddress address_;
  std::unique_ptr<ENetHost, CloseSocket> socket_;
  State state_ = State::seeking;
  bool wasPaired_ = false;
  ENetPeer* partner_ = nullptr;
  std::deque<LinkMessage> inbox_;
  /// When to call again, or to send the next heartbeat.
  double nextBeat_ = 0;
  /// When to stop waiting for the partner.
  double deadline_ = 0;
};
