-- Shipped boxes moved between orders: the label control of each move, the
-- reception consistency that follows a box, and where a box's SIF is read.

-- One row per box moved between two orders.
CREATE SEQUENCE IF NOT EXISTS korva_ven.sq_controle_etiqueta;
CREATE TABLE IF NOT EXISTS korva_ven.controle_etiqueta (
  id_controle_etiqueta      numeric PRIMARY KEY,
  numero_caixa              varchar(20) NOT NULL,
  sequencial_pedido_origem  numeric NOT NULL,
  sequencial_pedido_destino numeric NOT NULL,
  data_transferencia        timestamp(0) without time zone NOT NULL,
  usuario_transferencia     varchar(30) NOT NULL DEFAULT user
);
CREATE INDEX IF NOT EXISTS controle_etiqueta_caixa ON korva_ven.controle_etiqueta (numero_caixa);

-- Reception consistency of a box for an order.
CREATE TABLE IF NOT EXISTS korva_ven.consistencia_item_recepcao (
  id_consistencia_item_recepcao numeric PRIMARY KEY,
  sequencial_pedido             numeric NOT NULL,
  numero_caixa                  varchar(20) NOT NULL,
  codigo_empresa_origem    numeric,
  id_item_recepcao_produto numeric
);
CREATE INDEX IF NOT EXISTS consistencia_item_recepcao_caixa
  ON korva_ven.consistencia_item_recepcao (numero_caixa, sequencial_pedido);

CREATE INDEX IF NOT EXISTS item_tabela_pcp_caixa ON korva_pcp.item_tabela_pcp (numero_caixa);

