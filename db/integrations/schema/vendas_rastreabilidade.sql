CREATE TABLE IF NOT EXISTS korva_ven.parametros_safe_trace (
  codigo_empresa   numeric PRIMARY KEY REFERENCES korva_fis.empresa,
  senha_safe_trace varchar(100)
);

-- One row per load list (its last document and sending state) and one per
-- order; two exports at once meet at the unique keys.
CREATE SEQUENCE IF NOT EXISTS korva_ven.sq_safetrace;
CREATE TABLE IF NOT EXISTS korva_ven.safetrace (
  id_safetrace        numeric PRIMARY KEY,
  sequencial_romaneio numeric NOT NULL UNIQUE REFERENCES korva_ven.romaneio,
  xml_remessa         text,
  data_geracao        timestamp(0) without time zone,
  usuario_geracao     varchar(30),
  data_envio          timestamp(0) without time zone,
  usuario_envio       varchar(30),
  situacao            varchar(1) NOT NULL CHECK (situacao IN ('E', 'P')),
  enviado_manual      numeric(1) DEFAULT 0
);
CREATE SEQUENCE IF NOT EXISTS korva_ven.sq_safetrace_pedido;
CREATE TABLE IF NOT EXISTS korva_ven.safetrace_pedido (
  id_safetrace_pedido numeric PRIMARY KEY,
  sequencial_pedido   numeric NOT NULL UNIQUE REFERENCES korva_ven.pedido,
  xml_remessa         text,
  data_geracao        timestamp(0) without time zone,
  usuario_geracao     varchar(30),
  situacao            varchar(1) NOT NULL CHECK (situacao IN ('E', 'P')),
  enviado_manual      numeric(1) DEFAULT 0
);

-- The plant's units; a unit of another database names its link.
CREATE TABLE IF NOT EXISTS korva.unidade (
  codigo_unidade numeric PRIMARY KEY,
  codigo_empresa numeric REFERENCES korva_fis.empresa,
  dblink         varchar(60)
);
CREATE INDEX IF NOT EXISTS unidade_empresa ON korva.unidade (codigo_empresa);

-- A customer's group: those sharing its head office's tax number.
CREATE INDEX IF NOT EXISTS cliente_grupo_matriz ON korva_fin.cliente ((coalesce(cgc_matriz, cgc)));

-- Production: tables, their families and orders.
CREATE TABLE IF NOT EXISTS korva_pcp.familia (
  id_familia numeric PRIMARY KEY,
  descricao  varchar(100)
);
CREATE TABLE IF NOT EXISTS korva_pcp.tabela_pcp (
  id_tabela_pcp numeric PRIMARY KEY,
  id_familia    numeric REFERENCES korva_pcp.familia
);
CREATE TABLE IF NOT EXISTS korva_pcp.ordem_producao (
  id_ordem_producao numeric PRIMARY KEY,
  id_tabela_pcp     numeric NOT NULL REFERENCES korva_pcp.tabela_pcp,
  data_abate        timestamp(0) without time zone,
  sif               varchar(10)
);
CREATE INDEX IF NOT EXISTS ordem_producao_tabela ON korva_pcp.ordem_producao (id_tabela_pcp);

CREATE INDEX IF NOT EXISTS consistencia_item_recepcao_item
  ON korva_ven.consistencia_item_recepcao (id_item_recepcao_produto);

CREATE INDEX IF NOT EXISTS lote_entrada_item_pedido_lote ON korva_pcp.lote_entrada (id_item_pedido_lote);
CREATE INDEX IF NOT EXISTS lote_entrada_tabela_pcp ON korva_pcp.lote_entrada (id_tabela_pcp);

CREATE INDEX IF NOT EXISTS recebimento_gado_ordem ON korva_pec.recebimento_gado (id_ordem_compra_gado);
CREATE INDEX IF NOT EXISTS nota_fiscal_produtor_recebimento ON korva_pec.nota_fiscal_produtor (id_recebimento_gado);
CREATE INDEX IF NOT EXISTS gta_recebimento ON korva_pec.gta (id_recebimento_gado);
CREATE INDEX IF NOT EXISTS item_recebimento_gado_recebimento ON korva_pec.item_recebimento_gado (id_recebimento_gado);
-- Keys to korva_pec.ordem_compra_gado, made after korva_pec.lote_abate.
ALTER TABLE korva_pec.lote_abate
  ADD FOREIGN KEY (id_ordem_compra_gado) REFERENCES korva_pec.ordem_compra_gado;
CREATE TABLE IF NOT EXISTS korva_pec.carcaca_pesagem (
  id_carcaca_pesagem numeric PRIMARY KEY,
  peso1              numeric(15,3),
  peso2              numeric(15,3)
);
CREATE TABLE IF NOT EXISTS korva_pec.qualidade_carcaca (
  id_qualidade_carcaca numeric PRIMARY KEY,
  descricao            varchar(60)
);
CREATE TABLE IF NOT EXISTS korva_pec.registro_abate (
  id_registro_abate    numeric PRIMARY KEY,
  codigo_empresa       numeric REFERENCES korva_fis.empresa,
  id_lote_abate        numeric REFERENCES korva_pec.lote_abate,
  id_carcaca_pesagem   numeric REFERENCES korva_pec.carcaca_pesagem,
  id_qualidade_carcaca numeric REFERENCES korva_pec.qualidade_carcaca,
  sequencia_abate      numeric,
  sexo                 varchar(1),
  numero_dentes        numeric
);

-- Deboning: the quarters of a batch and the weighings that fed a production
-- order. A registration may be another unit's (received raw material), so it
-- is no foreign key here.
CREATE TABLE IF NOT EXISTS korva_pcp.quarteio (
  id_quarteio       numeric PRIMARY KEY,
  id_lote_entrada   numeric NOT NULL REFERENCES korva_pcp.lote_entrada,
  id_registro_abate numeric,
  banda             varchar(1)
);
CREATE INDEX IF NOT EXISTS quarteio_lote ON korva_pcp.quarteio (id_lote_entrada);
CREATE TABLE IF NOT EXISTS korva_pec.pesagem_desossa (
  id_pesagem_desossa numeric PRIMARY KEY,
  id_ordem_producao  numeric NOT NULL REFERENCES korva_pcp.ordem_producao,
  id_lote_entrada    numeric NOT NULL REFERENCES korva_pcp.lote_entrada,
  id_registro_abate  numeric,
  data_movimento     timestamp(0) without time zone
);
CREATE INDEX IF NOT EXISTS pesagem_desossa_ordem ON korva_pec.pesagem_desossa (id_ordem_producao);
