-- Transport data and lot-formation remittances of the load-list closing screen.

CREATE INDEX IF NOT EXISTS pesagem_empresa_criacao ON korva_pec.pesagem (codigo_empresa, data_criacao);

-- Columns of the host's table korva_fis.cte_pedido that shipping reads.
ALTER TABLE korva_fis.cte_pedido
  ADD COLUMN IF NOT EXISTS codigo_empresa numeric,
  ADD COLUMN IF NOT EXISTS data_emissao   timestamp(0) without time zone;

CREATE INDEX IF NOT EXISTS nota_entrada_fornecedor ON korva_mat.nota_entrada (codigo_fornecedor);
CREATE INDEX IF NOT EXISTS romaneio_nota_entrada ON korva_ven.romaneio (sequencial_nota_entrada);

-- The material's own bar code.
ALTER TABLE korva_mat.material
  ADD COLUMN IF NOT EXISTS codigo_barra        varchar(20),
  ADD COLUMN IF NOT EXISTS tipo_material       varchar(1),
  ADD COLUMN IF NOT EXISTS padrao_codigo_barra varchar(5);

-- Columns of the host's table korva_ven.produto_ean that shipping reads.
ALTER TABLE korva_ven.produto_ean
  ADD COLUMN IF NOT EXISTS codigo_empresa      numeric,
  ADD COLUMN IF NOT EXISTS natureza            varchar(1),
  ADD COLUMN IF NOT EXISTS codigo_produto      varchar(20),
  ADD COLUMN IF NOT EXISTS codigo_ean          varchar(20),
  ADD COLUMN IF NOT EXISTS padrao_codigo_barra varchar(5);
CREATE INDEX IF NOT EXISTS produto_ean_produto ON korva_ven.produto_ean (codigo_empresa, codigo_produto, natureza);

-- Columns of the host's table korva_mat.ean_homologado that shipping reads.
ALTER TABLE korva_mat.ean_homologado
  ADD COLUMN IF NOT EXISTS codigo_empresa           numeric,
  ADD COLUMN IF NOT EXISTS prefixo_contrato         varchar(12),
  ADD COLUMN IF NOT EXISTS faixa_inicial            numeric,
  ADD COLUMN IF NOT EXISTS faixa_final              numeric,
  ADD COLUMN IF NOT EXISTS padrao                   numeric(2);

-- The cargo types of the electronic cargo manifest.
CREATE OR REPLACE VIEW korva_fis.v_tipo_carga AS
SELECT t.codigo "Código", t.descricao "Descrição"
  FROM (VALUES ('01', 'Granel sólido'), ('02', 'Granel líquido'), ('03', 'Frigorificada'),
               ('04', 'Conteinerizada'), ('05', 'Carga Geral'), ('06', 'Neogranel'),
               ('07', 'Perigosa (granel sólido)'), ('08', 'Perigosa (granel líquido)'),
               ('09', 'Perigosa (carga frigorificada)'), ('10', 'Perigosa (conteinerizada)'),
               ('11', 'Perigosa (carga geral)')) t (codigo, descricao);

-- Columns of the host's table korva_mat.natureza_operacao that shipping reads.
ALTER TABLE korva_mat.natureza_operacao
  ADD COLUMN IF NOT EXISTS remessa_formacao_lote numeric(1),
  ADD COLUMN IF NOT EXISTS operacao              varchar(1),
  ADD COLUMN IF NOT EXISTS nome                  varchar(100);

-- Columns of the host's table korva_nfe.item_nota that shipping reads.
ALTER TABLE korva_nfe.item_nota
  ADD COLUMN IF NOT EXISTS id_nota_fiscal  numeric,
  ADD COLUMN IF NOT EXISTS codigo_material numeric,
  ADD COLUMN IF NOT EXISTS cfop            numeric,
  ADD COLUMN IF NOT EXISTS quantidade      numeric(15,4),
  ADD COLUMN IF NOT EXISTS unidade_medida  varchar(6);
CREATE INDEX IF NOT EXISTS item_nota_nota ON korva_nfe.item_nota (id_nota_fiscal, codigo_material);

-- Return reports of an order (an order with one no longer counts against a
-- remittance's balance).
CREATE TABLE IF NOT EXISTS korva_ven.boletim_ocorrencia_dev (
  id_boletim_ocorrencia_dev numeric PRIMARY KEY,
  sequencial_pedido numeric,
  -- A return occurrence settled by a credit voucher (OPCAO_DEVOLUCAO 'C'): the
  -- inbound return invoice, the outbound invoice it returns and whether the
  -- voucher was used.
  opcao_devolucao         varchar(1),
  sequencial_nota_entrada numeric,
  sequencial_nota_saida   numeric,
  voucher_utilizado       numeric(1) DEFAULT 0,
  -- A re-delivery's bulletin: its operation "R", reason and who wrote it.
  operacao                      varchar(1),
  codigo_motivo_devolucao_venda numeric,
  observacao                    varchar(400),
  usuario                       varchar(30),
  data                          timestamp(0) without time zone,
  -- Re-invoicing an occurrence report: the report's items to invoice again,
  -- the vehicle that brought them back, and the orders that re-invoice them.
  codigo_empresa            numeric,
  refaturamento             numeric(1) DEFAULT 0,
  tipo_refaturamento        varchar(1),
  uf_placa                  varchar(2),
  placa_veiculo             varchar(10),
  placa_carreta             varchar(10),
  placa_carreta2            varchar(10),
  numero_lacre              varchar(30),
  sequencial_transportadora numeric,
  codigo_veiculo            numeric,
  pendente_refaturamento numeric(1) DEFAULT 0,
  situacao varchar(1),
  -- Return-occurrence bulletins taken by an inbound return invoice: their
  -- customer, whether goods come back physically, and the taken flag kept for
  -- categories whose return invoice the firm does not print.
  codigo_cliente       numeric,
  gera_recepcao_fisica numeric(1) DEFAULT 0,
  nota_entrada         numeric(1) DEFAULT 0 NOT NULL
);
CREATE INDEX IF NOT EXISTS boletim_ocorrencia_dev_pedido ON korva_ven.boletim_ocorrencia_dev (sequencial_pedido);

CREATE INDEX IF NOT EXISTS item_pedido_exportacao_nota ON korva_ven.item_pedido_exportacao (sequencial_nota_saida, codigo_material);
CREATE INDEX IF NOT EXISTS nota_saida_nota_fiscal ON korva_mat.nota_saida (id_nota_fiscal);

-- ---- The carrier's price table by distance and weight bands ----
ALTER TABLE korva_fro.tipo_frota
  ADD COLUMN IF NOT EXISTS capacidade_kg numeric(15,3);
-- Columns of the host's table korva_ven.preco_frete_faixa_km that shipping reads.
ALTER TABLE korva_ven.preco_frete_faixa_km
  ADD COLUMN IF NOT EXISTS id_preco_frete_destino_item numeric,
  ADD COLUMN IF NOT EXISTS faixa_km_inicial            numeric(15,2),
  ADD COLUMN IF NOT EXISTS faixa_km_final              numeric(15,2),
  ADD COLUMN IF NOT EXISTS fator                       numeric(15,4),
  ADD COLUMN IF NOT EXISTS tipo                        varchar(1),
  ADD COLUMN IF NOT EXISTS valor_bonus_km              numeric(15,4),
  ADD COLUMN IF NOT EXISTS valor_bonus_km_peso         numeric(15,4),
  ADD COLUMN IF NOT EXISTS peso_maximo                 numeric(15,3);
CREATE INDEX IF NOT EXISTS preco_frete_faixa_km_item ON korva_ven.preco_frete_faixa_km (id_preco_frete_destino_item);
-- Columns of the host's table korva_ven.preco_frete_faixa_kg that shipping reads.
ALTER TABLE korva_ven.preco_frete_faixa_kg
  ADD COLUMN IF NOT EXISTS id_preco_frete_destino_frota numeric,
  ADD COLUMN IF NOT EXISTS peso_inicial                 numeric(15,3),
  ADD COLUMN IF NOT EXISTS peso_final                   numeric(15,3),
  ADD COLUMN IF NOT EXISTS valor                        numeric(15,4);
CREATE INDEX IF NOT EXISTS preco_frete_faixa_kg_frota ON korva_ven.preco_frete_faixa_kg (id_preco_frete_destino_frota);
CREATE INDEX IF NOT EXISTS item_nota_material ON korva_nfe.item_nota (codigo_material);
