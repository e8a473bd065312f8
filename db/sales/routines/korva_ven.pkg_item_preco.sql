-- korva_ven.pkg_item_preco__calcula_fator(tabela, produto, quantidade): the quantity counted against a mix order's
-- planned quantity; one for one here (0 for a null quantity).
CREATE FUNCTION korva_ven.pkg_item_preco__calcula_fator(p_sequencial_tabela_preco numeric, p_sequencial_produto numeric,
                                                       p_quantidade numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$
  SELECT coalesce(p_quantidade, 0)
$$;
