-- Freight bills from invoiced load lists and the paper cargo manifests that
-- group a bill's invoices.

CREATE UNIQUE INDEX IF NOT EXISTS lote_entrada_numero ON korva_pcp.lote_entrada (numero_lote);

-- ---- Cargo manifests ----
CREATE SEQUENCE IF NOT EXISTS korva_pec.sq_manifesto_carga;
CREATE SEQUENCE IF NOT EXISTS korva_pec.sq_item_manifesto_carga;
CREATE TABLE IF NOT EXISTS korva_pec.manifesto_carga (
  id_manifesto_carga   numeric PRIMARY KEY,
  numero_manifesto     numeric NOT NULL,
  data_emissao         timestamp without time zone,
  situacao             varchar(1) NOT NULL DEFAULT 'G' CHECK (situacao IN ('G', 'I', 'C')),
  usuario_emissao      varchar(30),
  usuario_cancelamento varchar(30),
  data_cancelamento    timestamp without time zone,
  motivo_cancelamento  varchar(200),
  usuario_reemissao    varchar(30),
  observacao           varchar(400),
  id_frete_ctrc        numeric REFERENCES korva_pec.frete_ctrc,
  codigo_empresa       numeric
);
CREATE UNIQUE INDEX IF NOT EXISTS manifesto_carga_numero ON korva_pec.manifesto_carga (numero_manifesto);
CREATE INDEX IF NOT EXISTS manifesto_carga_frete ON korva_pec.manifesto_carga (id_frete_ctrc);
CREATE INDEX IF NOT EXISTS manifesto_carga_empresa ON korva_pec.manifesto_carga (codigo_empresa, situacao);
CREATE TABLE IF NOT EXISTS korva_pec.item_manifesto_carga (
  id_item_manifesto_carga numeric PRIMARY KEY,
  id_manifesto_carga      numeric NOT NULL REFERENCES korva_pec.manifesto_carga ON DELETE CASCADE,
  sequencial_nota_saida   numeric NOT NULL,
  valor_nota              numeric(15,2),
  UNIQUE (id_manifesto_carga, sequencial_nota_saida)
);
