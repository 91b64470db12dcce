#pragma once

class Message;
class SocketException;

// Hands each received frame to its handler (net/replies/) and turns failures into the session layer's prompts.
// Engine thread only.
namespace NetworkCallBack {

// A handler runs even when the reply carries an error; an id without a handler is dropped.
void onRecvMsg(Message& message);
void onException(int state, const char* where, const SocketException& exception);

// Records a reply's error in Vars, and prompts when the constant table marks it as fatal.
void messageErrorCheck(const Message& message);
void doHandleException();
void doHandleSigpipeException();
// The connection was lost in the town or a battle, and is being made again; the login's answer says when it is back.
void onConnectionLost();

}  // namespace NetworkCallBack
