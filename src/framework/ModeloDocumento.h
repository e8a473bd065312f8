#pragma once

#include "framework/PreencheDocumento.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <stdexcept>
#include <vector>

class QObject;

namespace korva {

namespace db {
class Query;
} // namespace db

// What the document-model screens share: the run-time queries of a model
// and its word-processor path (filling, preview through the desktop's
// default program, printing through the office converter as PDF).
namespace ModeloDocumento {

// The fixed messages of the word-processor path.
extern const QString CaptionAdvertencia; // ".:: Advertência ::."
extern const QString CaptionAviso;       // ".:: Aviso ::."
extern const QString SemSoftware;        // no converter where one is needed
extern const QString FalhaWord;          // preparing a DOCX, RTF or .doc model failed
extern const QString FalhaOpenOffice;    // preparing an ODT model failed
extern const QString ProcessoConcluido;

// The model needs the office converter and none is installed.
class SemConversor : public std::runtime_error {
public:
    SemConversor();
};

// Preparing the documents failed; formato tells which of the two
// preparation warnings applies.
class FalhaPreparacao : public std::runtime_error {
public:
    FalhaPreparacao(FormatoDocumento formato, const std::string& texto)
        : std::runtime_error(texto), formato(formato)
    {
    }
    FormatoDocumento formato;
    // The preparation warning of its format.
    QString aviso() const;
};

// The run-time queries of one model: its data queries (PESQUISA null or 0),
// masters first, then the details in the order of their master's id. A
// detail takes its parameters from the like-named fields of its master's
// current row.
class Consultas {
public:
    enum class Variante {
        Parametros, // "RBqry_": typed and defaulted from the model's parameters
        CTe,        // "RBspd_": no parameter typing; details follow the master's scroll
    };

    explicit Consultas(QObject* dono);
    ~Consultas();
    Consultas(const Consultas&) = delete;
    Consultas& operator=(const Consultas&) = delete;

    void cria(double idModelo, Variante variante);
    void libera();

    const std::vector<db::Query*>& todas() const { return m_consultas; }
    std::vector<db::Query*> mestres() const;
    // The query's NOME (its component name without the prefix).
    static QString nome(const db::Query* consulta);

private:
    QObject* m_dono;
    std::vector<db::Query*> m_consultas;
    std::vector<bool> m_mestre;
};

// Writes the model (the bare file name of nomeArquivo) into the temporary
// folder and fills one document per record of each master query: the file
// name, the record's index from 0, the model's own extension. A model
// without a master query gives document 0 unfilled. reabreMestres closes and
// reopens the masters first; otherwise they are opened when closed. Answers
// the documents' paths. Raises FalhaPreparacao or SemConversor.
QStringList Prepara(const QByteArray& modelo, const QString& nomeArquivo, const Consultas& consultas,
                    bool reabreMestres);

// Opens each document with the desktop's default program.
void Visualiza(const QStringList& documentos);

// Converts each document to PDF and sends it to the queue with the copies
// (1 when not positive), waiting for the queue after each. Raises
// SemConversor when no converter is installed.
void Imprime(const QStringList& documentos, const QString& fila, int copias);

// Whether a converter is installed.
bool TemConversor();

} // namespace ModeloDocumento

} // namespace korva
