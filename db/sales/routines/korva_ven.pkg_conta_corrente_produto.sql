-- A product quantity in its material's stock unit: boxes times what a box
-- holds (one when the product says nothing); an unknown product as it is.
CREATE FUNCTION korva_ven.pkg_conta_corrente_produto__quantidade_convertida(p_sequencial_produto numeric,
                                                                            p_quantidade numeric)
RETURNS numeric
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
  SELECT coalesce((SELECT p_quantidade * coalesce(nullif(p.quantidade_caixa, 0), 1)
                     FROM korva_ven.produto p WHERE p.sequencial_produto = p_sequencial_produto), p_quantidade)
$$;
